#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "people/AllPersonData.h"

namespace hw::events {

// The people one run of a scripted event speaks of, by role.
class GraphActivePeopleContainer {
  public:
    enum class PersonType : std::int32_t {
        ActivePerson = 0,
        Partner = 1,
        Mom = 2,
        Dad = 3,
        Child1 = 4,
        Child2 = 5,
        Child3 = 6,
        GeneratedPerson1 = 7,
        GeneratedPerson2 = 8,
        GeneratedPerson3 = 9,
        GeneratedPerson4 = 10,
        GeneratedPerson5 = 11,
        GeneratedPerson6 = 12,
    };

    // Binds a role; a role already bound keeps its person.
    void AddPerson(PersonType type, int id, std::shared_ptr<people::AllPersonData> data, bool isGenerated) {
        peopleTypesToDatas_.try_emplace(type, ActivePersonData{id, isGenerated, std::move(data)});
    }
    // The records bound to the role; null when the run has not bound it.
    std::shared_ptr<people::AllPersonData> GetPersonData(PersonType type) const {
        auto it = peopleTypesToDatas_.find(type);
        return it == peopleTypesToDatas_.end() ? nullptr : it->second.allPersonData;
    }

  private:
    struct ActivePersonData {
        int id = -1;
        bool isGenerated = false;
        std::shared_ptr<people::AllPersonData> allPersonData;
    };
    std::map<PersonType, ActivePersonData> peopleTypesToDatas_;
};

}  // namespace hw::events
