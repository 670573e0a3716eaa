#include "life/hudflow/MainPersonFactory.h"

#include <memory>

#include "people/household/PeopleSetupDataContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"

namespace hw::life {

int CreateMainPerson(people::AllPeopleDataContainer& store) {
    auto record = std::make_shared<people::AllPersonData>(
        people::PeopleSetupDataContainer::Instance().MainPersonSetupData);
    const int personId = store.AddNewPerson(record);
    store.SavePersonData(personId, record);
    return personId;
}

}  // namespace hw::life
