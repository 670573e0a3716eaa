/*
 * Ties the shared enum-name lookup to EducationType; a value without an entry yields nothing and
 * logs a warning.
 */
#pragma once

#include "core/model/EducationType.h"
#include "core/settings/EnumLocalizationSingleton.h"

namespace hw::core {

// Display names of EducationType values.
struct EducationTypeToLocalizedName
    : EnumLocalizationSingleton<EducationTypeToLocalizedName, core::EducationType> {
    static constexpr const char* kAssetPath = "EducationTypeToLocalizedName";
};
HW_JSON_RECORD(EducationTypeToLocalizedName, entries)

}  // namespace hw::core
