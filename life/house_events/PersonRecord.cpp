/*
 * Resolves a person to their household id and then to the stored record, giving up with nullptr at
 * the first step that finds nothing.
 */
#include "life/house_events/PersonRecord.h"

#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"

namespace hw::life {

std::shared_ptr<people::AllPersonData> PersonRecord(const people::Person& person, int* personId) {
    if (personId) *personId = -1;
    auto* household = people::HousePeopleContainer::Instance();
    auto* store = people::AllPeopleDataContainer::Instance();
    const int id = household ? household->GetPersonId(person) : -1;
    if (!store || id < 0 || !store->HasPersonId(id)) return nullptr;
    auto container = store->GetPersonDataContainer(id);
    // Written only once the store is known to hold the id; until then the caller reads -1.
    if (personId) *personId = id;
    return container ? container->AllPersonData() : nullptr;
}

}  // namespace hw::life
