#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetReference.h"
#include "house/customize/MaterialsGroup.h"
#include "house/customize/UnlockFurnitureType.h"

namespace hw::house {

// One furniture or wall skin of the catalogue and how it is obtained.
struct FurnitureSkinData {
    std::string SkinGuid;
    // The model's base skin: its other skins stay locked while this one is not available.
    bool IsBase = false;
    // The house from which the skin can be obtained.
    std::int32_t HouseUnlockIndex = 0;
    std::string PreviewSprite;  // sprite key; "" for none
    UnlockFurnitureType UnlockType = UnlockFurnitureType::None;
    std::int32_t Money = 0;
    std::int32_t HardCurrencyPrice = 0;
    // Built-in materials: group i belongs to renderer i (or room part i of the walls).
    std::optional<std::vector<MaterialsGroup>> MaterialGroups;
    // When valid, the material groups are loaded on demand from this SkinMaterialsSO instead.
    std::optional<core::AssetReference> MaterialsRef;
    std::int32_t RewardVideosRequired = 1;

    bool HasAddressableMaterials() const { return MaterialsRef && MaterialsRef->RuntimeKeyIsValid(); }
};

}  // namespace hw::house
