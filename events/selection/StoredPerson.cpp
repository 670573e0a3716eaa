/*
 * Gives the category groups one guarded way to the people store and to narrative analytics. Groups
 * fetch a person's records by id, change or read them, and report the step they reached. A missing
 * store or analytics controller is tolerated: reads come back null or empty, and writes and
 * reports do nothing.
 */
#include "events/selection/StoredPerson.h"

#include "core/house/HouseIndexContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/PersonDataContainer.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {

std::shared_ptr<people::AllPersonData> StoredPerson(int personId) {
    const people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    if (store == nullptr || personId <= 0 || !store->HasPersonId(personId)) return nullptr;
    auto container = store->GetPersonDataContainer(personId);
    if (!container) return nullptr;
    std::shared_ptr<people::AllPersonData> person = container->AllPersonData();
    // One missing record makes the whole person null, so callers check only the returned pointer
    // and then dereference records such as personWorkData directly.
    if (!person || !person->personMainData || !person->personRealtionshipData ||
        !person->personEducationData || !person->personWorkData || !person->personConnectPeopleData ||
        !person->personChildHoodData)
        return nullptr;
    return person;
}

std::vector<int> StoredPeopleIds() {
    const people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    return store ? store->GetAllPeopleIds() : std::vector<int>{};
}

void SaveStoredPerson(int personId, const std::shared_ptr<people::AllPersonData>& person) {
    if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance(); store && person)
        store->SavePersonData(personId, person);
}

void RecordNarrativeStep(std::string_view category, std::string_view step, int level) {
    // The house index is read at the moment of the call, so the step counts for the house current
    // then.
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordNarrative(category, step, core::HouseIndexContainer::Instance().HouseIndex(), level);
}

}  // namespace hw::events
