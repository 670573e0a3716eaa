#pragma once

#include "people/records/PersonDataController.h"
#include "people/records/PersonStatsData.h"

namespace hw::people {

// The stored PersonStatsData of a person; a copy of the main person template's record when none is stored.
class PersonStatsDataController final
    : public PersonDataController<PersonStatsDataController, PersonStatsData> {
  public:
    static constexpr const char* kTypeName = "Gameplay.PersonSystem.Data.Stats.PersonStatsDataController";

    static PersonStatsData DefaultRecord();
};

}  // namespace hw::people
