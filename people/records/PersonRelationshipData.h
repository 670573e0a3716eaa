#pragma once

#include <string>

#include "core/model/RelationshipType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A person's love life.
struct PersonRelationshipData {
    core::RelationshipType relationshipType = core::RelationshipType::None;
    int relationshipLevel = 0;
    int hotLevel = 0;

    // The record a person starts from when given another's relationship (a template's, say): the stage
    // and level carry over, the heat does not.
    static PersonRelationshipData CopyOf(const PersonRelationshipData& other);

    std::string ToString() const;
};
HW_JSON_RECORD(PersonRelationshipData, relationshipType, relationshipLevel, hotLevel)

}  // namespace hw::people
