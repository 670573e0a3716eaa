#pragma once

#include "people/records/PersonDataController.h"
#include "people/records/PersonWorkData.h"

namespace hw::people {

// The stored PersonWorkData of a person; a copy of the main person template's record when none is stored.
class PersonWorkDataController final : public PersonDataController<PersonWorkDataController, PersonWorkData> {
  public:
    static constexpr const char* kTypeName = "Gameplay.PersonSystem.Data.Work.PersonWorkDataController";

    static PersonWorkData DefaultRecord();
};

}  // namespace hw::people
