#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace hw::people {

// An enumeration value as the record texts show it: its name, or its number when it names no value.
template <class E>
std::string EnumText(E value) {
    std::string_view name = EnumName(value);
    if (name.empty()) return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    return std::string(name);
}

}  // namespace hw::people
