#pragma once

#include <cstdint>

namespace hw::people {

// A tab of the customisation screens. Stored as numbers.
enum class GroupType : std::int32_t {
    None = 0,
    EyesColor = 1,
    HairColor = 2,
    HairTypes = 3,
    HeadWear = 4,
    Accessories = 5,
    Outfits = 6,
    Tops = 7,
    Pants = 8,
    Shoes = 9,
};
inline constexpr GroupType kLastGroupType = GroupType::Shoes;

// The body slot a wearable piece occupies.
enum class ClothSlotType : std::int32_t {
    None = 0,
    Tops = 1,
    Pants = 2,
    Shoes = 3,
    Accessories = 4,
    Hat = 5,
    Hair = 6,
    Outfit = 7,
};
inline constexpr ClothSlotType kLastClothSlotType = ClothSlotType::Outfit;

// How an item is obtained.
enum class SlotBuyType : std::int32_t {
    None = 0,
    Money = 1,
    Rv = 2,
    Purchase = 3,
    HardCurrency = 4,
};

// How a colour option is applied to a piece.
enum class ColorizationType : std::int32_t {
    Color = 0,
    Texture = 1,
    Material = 2,
};

// Which gender a group serves.
enum class GenderSelectionType : std::int32_t {
    Male = 0,
    Female = 1,
    Both = 2,
};

// The parts the bare body is sliced into; a worn piece hides the slices it covers.
enum class ClothBodySliceType : std::int32_t {
    None = 0,
    Arms = 1,
    Foot = 2,
    Hands = 3,
    Head = 4,
    Legs = 5,
    LegsUnder = 6,
    Neck = 7,
    Tors = 8,
    ArmsHigh = 9,
};
inline constexpr int kClothBodySliceCount = 10;

}  // namespace hw::people
