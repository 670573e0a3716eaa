#pragma once

#include <algorithm>
#include <vector>

#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"

namespace hw::test {

// The age of the oldest person living in the house, 0 when nobody does.
inline int OldestInTheHouse() {
    auto* household = people::HousePeopleContainer::Instance();
    auto* store = people::AllPeopleDataContainer::Instance();
    if (!household || !store) return 0;
    int oldest = 0;
    for (int id : household->GetAllHousePeopleIds()) {
        auto records = store->HasPersonId(id) ? store->GetPersonDataContainer(id) : nullptr;
        auto data = records ? records->AllPersonData() : nullptr;
        if (data && data->personMainData) oldest = std::max(oldest, data->personMainData->age);
    }
    return oldest;
}

}  // namespace hw::test
