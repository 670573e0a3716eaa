#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/ui/LocalizedString.h"

namespace hw::core {

// One authored line of an enum name map.
template <class TEnum>
struct LocalizedEntry {
    TEnum entryName{};
    platform::LocalizedString localizedString;
};

template <class TEnum, class Visitor>
void HwJsonVisit(LocalizedEntry<TEnum>& value, Visitor&& visit) {
    visit("entryName", value.entryName);
    visit("localizedString", value.localizedString);
}
template <class TEnum, class Visitor>
void HwJsonVisit(const LocalizedEntry<TEnum>& value, Visitor&& visit) {
    visit("entryName", value.entryName);
    visit("localizedString", value.localizedString);
}

// A settings asset mapping the values of an enumeration to localized display names. TEnum needs an
// EnumName(TEnum) found next to it, for the warning about a missing value.
template <class TConcrete, class TEnum>
struct EnumLocalizationSingleton : platform::ScriptableSingleton<TConcrete> {
    static_assert(std::is_enum_v<TEnum>);

    // In authored order; the first entry of a value wins, and values may be missing.
    std::vector<LocalizedEntry<TEnum>> entries;

    // The string reference of the first entry for this value; nothing (with a warning) when there is none.
    std::optional<platform::LocalizedString> GetData(TEnum entry) const {
        for (const LocalizedEntry<TEnum>& line : entries)
            if (line.entryName == entry) return line.localizedString;
        platform::Log::Warning("No localized string found for enum value: " + ValueName(entry));
        return std::nullopt;
    }

  private:
    static std::string ValueName(TEnum value) {
        std::string_view name = EnumName(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<TEnum>>(value));
    }
};

}  // namespace hw::core
