/*
 * Ties the shared enum-name lookup to RelationshipType; when a value is listed twice, GetData
 * returns the earlier entry's string.
 */
#pragma once

#include "core/model/RelationshipType.h"
#include "core/settings/EnumLocalizationSingleton.h"

namespace hw::core {

// Display names of RelationshipType values.
struct RelationshipToLocalizedName
    : EnumLocalizationSingleton<RelationshipToLocalizedName, core::RelationshipType> {
    static constexpr const char* kAssetPath = "RelationshipToLocalizedName";
};
HW_JSON_RECORD(RelationshipToLocalizedName, entries)

}  // namespace hw::core
