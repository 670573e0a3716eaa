/*
 * Decides whether two people may do an action together by testing authored conditions against
 * their records and the game's progress. Each condition first resolves both people to an id and
 * their stored data, then branches on its type string. Missing data is not treated uniformly: age
 * and gender tests fail without it, while the relatives test passes. Groups of conditions are then
 * combined, stopping at the first group that holds.
 */
#include "life/actions/P2PActionCondition.h"

#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonConnectPeopleData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "people/types/RelativeType.h"
#include "progression/TrophyRoadController.h"

namespace hw::life {

namespace {

// The id stays -1 without a household, and data stays empty when the store has nothing for that
// id.
struct PersonRecord {
    int id = -1;
    std::shared_ptr<people::AllPersonData> data;
};

PersonRecord RecordOf(const people::Person& person) {
    auto* household = people::HousePeopleContainer::Instance();
    auto* store = people::AllPeopleDataContainer::Instance();
    PersonRecord record;
    record.id = household ? household->GetPersonId(person) : -1;
    if (store && store->HasPersonId(record.id))
        if (auto container = store->GetPersonDataContainer(record.id))
            record.data = container->AllPersonData();
    return record;
}

// The pointer is owned by the record's data, so the record must outlive its use; CanProcess keeps
// both records as locals for that reason.
const people::PersonMainData* Main(const PersonRecord& record) {
    return record.data ? record.data->personMainData.get() : nullptr;
}

}  // namespace

bool P2PActionCondition::CanProcess(const people::Person& objectPerson,
                                    const people::Person& subjectPerson) const {
    const PersonRecord object = RecordOf(objectPerson);
    const PersonRecord subject = RecordOf(subjectPerson);
    const people::PersonMainData* objectMain = Main(object);
    const people::PersonMainData* subjectMain = Main(subject);
    if (type == "Age") {
        if (!objectMain || !subjectMain) return false;
        auto& ages = people::PersonAgeInfoContainer::Instance();
        return ages.DoesSatisfyAgeRestriction(objectRestrictionInfo, objectMain->age) &&
               ages.DoesSatisfyAgeRestriction(subjectRestrictionInfo, subjectMain->age);
    }
    if (type == "DifferentGender")
        return objectMain && subjectMain && objectMain->genderType != subjectMain->genderType;
    // Only the subject is tested here. The values are compared as bit masks: an allowed value of 3
    // would accept genders 1 and 2, while 2 would reject 1.
    if (type == "Gender")
        return subjectMain &&
               (static_cast<int>(subjectMain->genderType) & static_cast<int>(allowedReceivingGender)) != 0;
    if (type == "NonRelatives") {
        const auto* connections = object.data ? object.data->personConnectPeopleData.get() : nullptr;
        // The relation is looked up from the object's side by the subject's id. Someone without
        // connection data counts as related to nobody.
        return !connections || connections->GetRelativeType(subject.id) == people::RelativeType::None;
    }
    if (type == "Unlocked") {
        // The house index is a minimum: with unlockFromHouseIndex at 3, index 2 fails and index 3
        // goes on to the trophy road test. When both tests are enabled, both must pass.
        if (useHouseIndex && core::HouseIndexContainer::Instance().HouseIndex() < unlockFromHouseIndex)
            return false;
        if (!useTrophyRoadFeature) return true;
        const auto* road = progression::TrophyRoadController::Instance();
        // Without a trophy road controller, a condition that depends on a feature counts as
        // locked.
        return road && road->IsFeatureUnlocked(
                           static_cast<core::TrophyRoadUnlockFeatureType>(trophyRoadUnlockFeature));
    }
    return false;
}

bool AnyGroupPasses(const std::vector<ConditionsContainer>& groups, const people::Person& objectPerson,
                    const people::Person& subjectPerson) {
    if (groups.empty()) return true;
    for (const ConditionsContainer& group : groups) {
        // Starts true, so a group without conditions passes. With one failing group and a second
        // whose conditions all hold, the result is true.
        bool all = true;
        for (const P2PActionCondition& condition : group.Conditions) {
            if (!condition.CanProcess(objectPerson, subjectPerson)) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

}  // namespace hw::life
