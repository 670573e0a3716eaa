#pragma once

#include "people/records/PersonDataController.h"
#include "people/records/PersonRelationshipData.h"

namespace hw::people {

// The stored PersonRelationshipData of a person; the main person template's record without its heat when none
// is stored.
class PersonRelationshipDataController final
    : public PersonDataController<PersonRelationshipDataController, PersonRelationshipData> {
  public:
    static constexpr const char* kTypeName =
        "Gameplay.PersonSystem.Data.Relationship.PersonRelationshipDataController";

    static PersonRelationshipData DefaultRecord();
};

}  // namespace hw::people
