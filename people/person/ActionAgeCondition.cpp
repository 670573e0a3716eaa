/*
 * Compares the person's recorded age, found by id through the people store, with the authored
 * range. A null person is refused, whereas a missing store, id or record lets the person pass.
 */
#include "people/person/ActionAgeCondition.h"

#include "core/localization/LocalizationUtils.h"
#include "people/person/Person.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"

namespace hw::people {

bool ActionAgeCondition::CanProcess(const Person* person) const {
    if (!person) return false;
    auto* store = AllPeopleDataContainer::Instance();
    if (!store || !store->HasPersonId(person->Id())) return true;
    auto records = store->GetPersonDataContainer(person->Id());
    auto data = records ? records->AllPersonData() : nullptr;
    if (!data || !data->personMainData) return true;
    const int age = data->personMainData->age;
    // With {6, 12} the ages 6 and 12 pass and 13 fails; with {18, 0} the second test is skipped,
    // so 70 passes.
    return age >= minMaxAge.first && (minMaxAge.second <= 0 || age <= minMaxAge.second);
}

std::string ActionAgeCondition::UnProcessReasonMessage() const {
    return core::LocalizationUtils::GetLocalizedText(kReasonTable, kReasonEntry, "Too young");
}

}  // namespace hw::people
