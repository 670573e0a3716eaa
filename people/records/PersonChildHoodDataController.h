#pragma once

#include "people/records/PersonChildHoodData.h"
#include "people/records/PersonDataController.h"

namespace hw::people {

// The stored PersonChildHoodData of a person; an empty record when none is stored.
class PersonChildHoodDataController final
    : public PersonDataController<PersonChildHoodDataController, PersonChildHoodData> {
  public:
    static constexpr const char* kTypeName =
        "Gameplay.PersonSystem.Data.ChildHood.PersonChildHoodDataController";

    static PersonChildHoodData DefaultRecord();
};

}  // namespace hw::people
