#pragma once

#include <string>

#include "people/records/PersonDataController.h"
#include "people/records/PersonStatsData.h"

namespace hw::people {

// The stored PersonStatsData of a person; a copy of the main person template's record when none is stored.
class PersonStatsDataController final
    : public PersonDataController<PersonStatsDataController, PersonStatsData> {
  public:
    static constexpr const char* kTypeName = "Gameplay.PersonSystem.Data.Stats.PersonStatsDataController";

    static PersonStatsData DefaultRecord();
    // A stat outside 0..100 is pulled into it, with a warning naming the key: every add keeps the stats
    // there, so only a damaged or edited save holds one, and the sums over it would overflow.
    static void CheckStored(PersonStatsData& record, const std::string& key);
};

}  // namespace hw::people
