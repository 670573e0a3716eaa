/*
 * Ties the shared enum-name lookup to PetType; only the entries list is stored, in authored order.
 */
#pragma once

#include "core/model/PetType.h"
#include "core/settings/EnumLocalizationSingleton.h"

namespace hw::core {

// Display names of PetType values.
struct PetTypeToLocalizedName : EnumLocalizationSingleton<PetTypeToLocalizedName, core::PetType> {
    static constexpr const char* kAssetPath = "PetTypeToLocalizedName";
};
HW_JSON_RECORD(PetTypeToLocalizedName, entries)

}  // namespace hw::core
