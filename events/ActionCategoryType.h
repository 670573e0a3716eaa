#pragma once

#include <cstdint>
#include <string_view>

namespace hw::events {

// The event category a day step asks for; stored by its number (there is no 11). Its name is also the
// suffix of per-category keys.
enum class ActionCategoryType : std::int32_t {
    None = 0,
    Work = 1,
    Relationship = 2,
    Education = 3,
    Daily = 4,
    Sleep = 5,
    StartGame = 6,
    ChildHood = 7,
    Dialogues = 8,
    Danger = 9,
    Hot = 10,
    CutScene = 12,
    Quiz = 13,
};

// The value's name as written above (the suffix of per-category keys); "" for a number that names no value.
std::string_view EnumName(ActionCategoryType value);

}  // namespace hw::events
