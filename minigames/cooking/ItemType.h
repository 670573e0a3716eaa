/*
 * Ties each ingredient's number to its name, in both directions. The number indexes kItemTypeNames
 * and also C_Item::_itemModels, so values, names, count and models have to change together.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace hw::minigames {

// The cooking game's ingredients (and a few things that are not), numbered as their models are.
enum class ItemType : int {
    Asparagus = 0,
    Broccoli = 1,
    Cabbage = 2,
    Carrot = 3,
    Chili = 4,
    ChineseKale = 5,
    Corn = 6,
    Cucumber = 7,
    Eggplant = 8,
    Garlic = 9,
    Leek = 10,
    Mushroom = 11,
    Onion = 12,
    Peas = 13,
    Pepper = 14,
    Potato = 15,
    Tomato = 16,
    Radish = 17,
    WhiteRadish = 18,
    Apple = 19,
    Chicken = 20,
    Steak = 21,
    Salt = 22,
    BlackPepper = 23,
    Coffee = 24,
    Mug = 25,
    Phone = 26,
    Boot = 27,
    Bug = 28,
    Tin = 29,
};
// One more than the highest value, Tin = 29.
inline constexpr int kItemTypeCount = 30;

// In enum order, so entry 16 is "Tomato". A name too few would still compile and leave an empty
// entry at the end.
inline constexpr std::array<std::string_view, kItemTypeCount> kItemTypeNames{
    "Asparagus", "Broccoli", "Cabbage",     "Carrot",   "Chili",   "ChineseKale", "Corn",   "Cucumber",
    "Eggplant",  "Garlic",   "Leek",        "Mushroom", "Onion",   "Peas",        "Pepper", "Potato",
    "Tomato",    "Radish",   "WhiteRadish", "Apple",    "Chicken", "Steak",       "Salt",   "BlackPepper",
    "Coffee",    "Mug",      "Phone",       "Boot",     "Bug",     "Tin"};

// A number outside 0..29 gives an empty view instead of a read past the array.
inline std::string_view NameOf(ItemType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kItemTypeCount ? kItemTypeNames[static_cast<std::size_t>(i)] : std::string_view();
}

// The match is exact and case-sensitive: "Tomato" gives value 16, "tomato" gives nullopt, which
// CookingLevels turns into a refusal.
inline std::optional<ItemType> ItemTypeNamed(std::string_view name) {
    for (int i = 0; i < kItemTypeCount; ++i)
        if (kItemTypeNames[static_cast<std::size_t>(i)] == name) return static_cast<ItemType>(i);
    return std::nullopt;
}

}  // namespace hw::minigames
