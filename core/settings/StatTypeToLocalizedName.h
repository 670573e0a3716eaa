#pragma once

#include "core/settings/EnumLocalizationSingleton.h"
#include "events/StatType.h"

namespace hw::core {

// Display names of StatType values.
struct StatTypeToLocalizedName : EnumLocalizationSingleton<StatTypeToLocalizedName, events::StatType> {
    static constexpr const char* kAssetPath = "StatTypeToLocalizedName";
};
HW_JSON_RECORD(StatTypeToLocalizedName, entries)

}  // namespace hw::core
