/*
 * Ties the shared enum-name lookup to AreaType; GetData, inherited from the base, returns the
 * first matching entry's string.
 */
#pragma once

#include "core/model/AreaType.h"
#include "core/settings/EnumLocalizationSingleton.h"

namespace hw::core {

// Display names of AreaType values.
struct AreaTypeToLocalizedName : EnumLocalizationSingleton<AreaTypeToLocalizedName, core::AreaType> {
    static constexpr const char* kAssetPath = "AreaTypeToLocalizedName";
};
HW_JSON_RECORD(AreaTypeToLocalizedName, entries)

}  // namespace hw::core
