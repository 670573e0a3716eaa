/*
 * Copies a relationship without its heat and prints the record as labelled lines.
 */
#include "people/records/PersonRelationshipData.h"

#include "people/records/EnumText.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

PersonRelationshipData PersonRelationshipData::CopyOf(const PersonRelationshipData& other) {
    // hotLevel is left at its initial 0, so a source with level 3 and heat 40 gives level 3 and
    // heat 0.
    PersonRelationshipData copy;
    copy.relationshipType = other.relationshipType;
    copy.relationshipLevel = other.relationshipLevel;
    return copy;
}

std::string PersonRelationshipData::ToString() const {
    return platform::Format("relationshipType: {0}\nrelationshipLevel: {1}\nhotLevel: {2}",
                            EnumText(relationshipType), relationshipLevel, hotLevel);
}

}  // namespace hw::people
