#pragma once

#include "core/settings/EnumLocalizationSingleton.h"
#include "people/PetType.h"

namespace hw::core {

// Display names of PetType values.
struct PetTypeToLocalizedName : EnumLocalizationSingleton<PetTypeToLocalizedName, people::PetType> {
    static constexpr const char* kAssetPath = "PetTypeToLocalizedName";
};
HW_JSON_RECORD(PetTypeToLocalizedName, entries)

}  // namespace hw::core
