#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "people/clothes/ClothEnums.h"
#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::people {

struct ColorSet {
    platform::Color mainColor{1, 1, 1, 1};
    platform::Color secondColor{1, 1, 1, 1};
    platform::Color thirdColor{1, 1, 1, 1};
};
HW_JSON_RECORD(ColorSet, mainColor, secondColor, thirdColor)

// One colour option of an item; its position in the item's list is the index saved for a worn piece.
struct SlotColorization {
    platform::Color iconColor{1, 1, 1, 1};
    ColorizationType colorizationType = ColorizationType::Color;
    ColorSet colorSet;
    std::string texture;   // texture key, for Texture
    std::string material;  // material name, for Material
};
HW_JSON_RECORD(SlotColorization, iconColor, colorizationType, colorSet, texture, material)

// One item of a clothes group, keyed by its cloth name.
struct SlotData {
    // Stands for wearing nothing of the group; it has no template.
    static constexpr const char* kUnEquipClothName = "UnEquip";

    std::string clothName;
    std::string sprite;
    std::string maskSprite;
    SlotBuyType slotBuyType = SlotBuyType::None;
    std::int32_t moneyCost = 0;
    std::int32_t rewardVideosCost = 0;
    std::int32_t hardCurrencyCost = 0;
    std::vector<SlotColorization> colorizationOptions;

    bool IsUnEquip() const { return clothName == kUnEquipClothName; }
};
HW_JSON_RECORD(SlotData, clothName, sprite, maskSprite, slotBuyType, moneyCost, rewardVideosCost,
               hardCurrencyCost, colorizationOptions)

}  // namespace hw::people
