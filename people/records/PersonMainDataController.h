#pragma once

#include "people/records/PersonDataController.h"
#include "people/records/PersonMainData.h"

namespace hw::people {

// The stored PersonMainData of a person; a copy of the main person template's record when none is stored.
class PersonMainDataController final : public PersonDataController<PersonMainDataController, PersonMainData> {
  public:
    static constexpr const char* kTypeName = "Gameplay.PersonSystem.Data.Main.PersonMainDataController";

    static PersonMainData DefaultRecord();

    // Whether a readable main record is stored for the id: the test for a person being known at all.
    static bool HasDataForPerson(int personId);
};

}  // namespace hw::people
