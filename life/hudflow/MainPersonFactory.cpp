/*
 * Builds a family's first person in the store and, for a new game, also places them in the house.
 * The second function extends the first with the writes that make both containers persistent.
 */
#include "life/hudflow/MainPersonFactory.h"

#include <memory>

#include "people/household/HousePeopleContainer.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"

namespace hw::life {

int CreateMainPerson(people::AllPeopleDataContainer& store) {
    auto record = std::make_shared<people::AllPersonData>(
        people::PeopleSetupDataContainer::Instance().MainPersonSetupData);
    const int personId = store.AddNewPerson(record);
    // Saving needs the id, which exists only after the store has added the record.
    store.SavePersonData(personId, record);
    return personId;
}

int CreateFirstPersonInHouse(people::AllPeopleDataContainer& store) {
    const int personId = CreateMainPerson(store);
    store.Save();
    // Without a household container the person exists in the store alone, and the id is still
    // returned.
    if (auto* household = people::HousePeopleContainer::Instance()) {
        household->AddHousePerson(personId, true);
        household->Save();
    }
    return personId;
}

}  // namespace hw::life
