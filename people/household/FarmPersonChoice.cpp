/*
 * Turns the controlled person into the id stored for the farm. SaveChoice stores whatever
 * ResolvePersonIdForFarm returns, -1 included. Nothing is cached: each call reads the current
 * household and records, so two calls for the same child may name different adults.
 */
#include "people/household/FarmPersonChoice.h"

#include <vector>

#include "people/household/HousePeopleContainer.h"
#include "people/household/SelectedPersonForFarmPersistence.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/Random.h"

namespace hw::people {

int FarmPersonChoice::ResolvePersonIdForFarm(const Person* activePerson) const {
    if (!household_ || !activePerson) return -1;
    const int id = household_->GetPersonId(*activePerson);
    if (id >= 0 && IsChild(id)) return TryGetRandomNonChildPersonId();
    return id;
}

// Strictly below the limit: 17 is a child, 18 is not. Someone without a record passes as a
// non-child and so stays in the random draw.
bool FarmPersonChoice::IsChild(int personId) const {
    if (!people_ || !people_->HasPersonId(personId)) return false;
    auto records = people_->GetPersonDataContainer(personId);
    auto data = records ? records->AllPersonData() : nullptr;
    if (!data || !data->personMainData) return false;
    return data->personMainData->age < AdultMinAge;
}

int FarmPersonChoice::TryGetRandomNonChildPersonId() const {
    if (!household_) return -1;
    std::vector<int> adults;
    for (int id : household_->GetAllHousePeopleIds())
        if (!IsChild(id)) adults.push_back(id);
    if (adults.empty()) return -1;
    return adults[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(adults.size())))];
}

void FarmPersonChoice::SaveChoice(const Person* activePerson) const {
    SelectedPersonForFarmPersistence::SaveSelectedPersonIdForFarm(ResolvePersonIdForFarm(activePerson));
}

}  // namespace hw::people
