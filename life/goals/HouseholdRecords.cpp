/*
 * Turns a person's id into that person's saved data and reads single facts from it, with a fixed
 * default wherever a sub-record is absent, so callers can compare values without null checks of
 * their own.
 */
#include "life/goals/HouseholdRecords.h"

#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"

namespace hw::life {

const people::AllPersonData* HouseholdRecords::Find(const people::AllPeopleDataContainer& people,
                                                    int personId) {
    // The result is a borrowed pointer that owns nothing: it is good only while something else
    // keeps the record alive, so use it at once and don't store it.
    if (!people.HasPersonId(personId)) return nullptr;
    std::shared_ptr<people::PersonDataContainer> container = people.GetPersonDataContainer(personId);
    return container ? container->AllPersonData().get() : nullptr;
}

core::RelationshipType HouseholdRecords::Relationship(const people::AllPersonData& person) {
    return person.personRealtionshipData ? person.personRealtionshipData->relationshipType
                                         : core::RelationshipType::None;
}

core::WorkType HouseholdRecords::Work(const people::AllPersonData& person) {
    return person.personWorkData ? person.personWorkData->workType : core::WorkType::None;
}

int HouseholdRecords::Age(const people::AllPersonData& person) {
    // A missing main record reads as 0, which a caller can't tell from a saved age of 0.
    return person.personMainData ? person.personMainData->age : 0;
}

bool HouseholdRecords::HasChild(const people::AllPersonData& person) {
    const auto& family = person.personConnectPeopleData;
    // No family record, no child list and an empty list all give false.
    return family && family->childIds && !family->childIds->empty();
}

}  // namespace hw::life
