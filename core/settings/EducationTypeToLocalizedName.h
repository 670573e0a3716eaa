#pragma once

#include "core/settings/EnumLocalizationSingleton.h"
#include "people/EducationType.h"

namespace hw::core {

// Display names of EducationType values.
struct EducationTypeToLocalizedName
    : EnumLocalizationSingleton<EducationTypeToLocalizedName, people::EducationType> {
    static constexpr const char* kAssetPath = "EducationTypeToLocalizedName";
};
HW_JSON_RECORD(EducationTypeToLocalizedName, entries)

}  // namespace hw::core
