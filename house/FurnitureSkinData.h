#pragma once

#include <optional>
#include <string>

#include "core/assets/AssetReference.h"

namespace hw::house {

// One furniture or wall skin of the catalogue.
struct FurnitureSkinData {
    std::string SkinGuid;
    // The separately stored materials (a SkinMaterialsSO), when the skin keeps them outside the catalogue.
    std::optional<core::AssetReference> MaterialsRef;

    bool HasAddressableMaterials() const { return MaterialsRef && MaterialsRef->RuntimeKeyIsValid(); }
};

}  // namespace hw::house
