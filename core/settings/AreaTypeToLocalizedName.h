#pragma once

#include "core/settings/EnumLocalizationSingleton.h"
#include "house/AreaType.h"

namespace hw::core {

// Display names of AreaType values.
struct AreaTypeToLocalizedName : EnumLocalizationSingleton<AreaTypeToLocalizedName, house::AreaType> {
    static constexpr const char* kAssetPath = "AreaTypeToLocalizedName";
};
HW_JSON_RECORD(AreaTypeToLocalizedName, entries)

}  // namespace hw::core
