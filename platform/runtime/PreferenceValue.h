#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace hw::platform {

// The three kinds of value a preference holds. The kind is stored with the value: reading a key as
// another kind gives the caller's default, which the debug snapshots rely on to tell the kinds apart.
enum class PreferenceType { Int = 0, Float = 1, String = 2 };

// The alternative's index is the PreferenceType.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

inline PreferenceType TypeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

// "int", "float" or "string": the names used by the debug snapshots and inside the store file.
std::string_view ToString(PreferenceType type);
std::optional<PreferenceType> ParsePreferenceType(std::string_view name);

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;
    PreferenceType Type() const { return TypeOf(value); }
    friend bool operator==(const PreferenceEntry&, const PreferenceEntry&) = default;
};

// One pending write for a backend: a value to store under the key, or none to delete the key.
struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value = nullptr;
};

}  // namespace hw::platform
