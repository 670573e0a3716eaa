#pragma once

#include "people/records/PersonConnectPeopleData.h"
#include "people/records/PersonDataController.h"

namespace hw::people {

// The stored PersonConnectPeopleData of a person; an empty record when none is stored.
class PersonConnectPeopleDataController final
    : public PersonDataController<PersonConnectPeopleDataController, PersonConnectPeopleData> {
  public:
    static constexpr const char* kTypeName =
        "Gameplay.PersonSystem.Data.ConnectPeople.PersonConnectPeopleDataController";

    static PersonConnectPeopleData DefaultRecord();
};

}  // namespace hw::people
