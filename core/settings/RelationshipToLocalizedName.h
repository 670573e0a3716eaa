#pragma once

#include "core/settings/EnumLocalizationSingleton.h"
#include "people/RelationshipType.h"

namespace hw::core {

// Display names of RelationshipType values.
struct RelationshipToLocalizedName
    : EnumLocalizationSingleton<RelationshipToLocalizedName, people::RelationshipType> {
    static constexpr const char* kAssetPath = "RelationshipToLocalizedName";
};
HW_JSON_RECORD(RelationshipToLocalizedName, entries)

}  // namespace hw::core
