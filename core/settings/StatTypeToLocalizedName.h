/*
 * Ties the shared enum-name lookup to StatType; callers of GetData must handle an empty result for
 * unlisted values.
 */
#pragma once

#include "core/model/StatType.h"
#include "core/settings/EnumLocalizationSingleton.h"

namespace hw::core {

// Display names of StatType values.
struct StatTypeToLocalizedName : EnumLocalizationSingleton<StatTypeToLocalizedName, core::StatType> {
    static constexpr const char* kAssetPath = "StatTypeToLocalizedName";
};
HW_JSON_RECORD(StatTypeToLocalizedName, entries)

}  // namespace hw::core
