#pragma once

#include "people/records/PersonDataController.h"
#include "people/records/PersonEducationData.h"

namespace hw::people {

// The stored PersonEducationData of a person; a copy of the main person template's record when none is
// stored.
class PersonEducationDataController final
    : public PersonDataController<PersonEducationDataController, PersonEducationData> {
  public:
    static constexpr const char* kTypeName =
        "Gameplay.PersonSystem.Data.Education.PersonEducationDataController";

    static PersonEducationData DefaultRecord();
};

}  // namespace hw::people
