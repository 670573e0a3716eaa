#pragma once

#include <string>
#include <vector>

#include "people/household/PersonAgeInfoContainer.h"
#include "people/types/GenderType.h"
#include "platform/runtime/Json.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// One test of whether two people may do an action together (the object person is the tapped one, the
// subject the controlled one). `type` names the kind: "Age", "DifferentGender", "Gender",
// "NonRelatives" or "Unlocked"; an unknown kind never passes.
struct P2PActionCondition {
    std::string type;
    // Age.
    people::AgeRestrictionInfo objectRestrictionInfo;
    people::AgeRestrictionInfo subjectRestrictionInfo;
    // Gender: the subject's gender shares a bit with this one.
    people::GenderType allowedReceivingGender = people::GenderType::Female;
    // Unlocked.
    bool useHouseIndex = false;
    int unlockFromHouseIndex = 0;
    bool useTrophyRoadFeature = false;
    int trophyRoadUnlockFeature = 0;

    bool CanProcess(const people::Person& objectPerson, const people::Person& subjectPerson) const;
};
HW_JSON_RECORD(P2PActionCondition, type, objectRestrictionInfo, subjectRestrictionInfo,
               allowedReceivingGender, useHouseIndex, unlockFromHouseIndex, useTrophyRoadFeature,
               trophyRoadUnlockFeature)

// An AND group of conditions; an empty one passes.
struct ConditionsContainer {
    std::vector<P2PActionCondition> Conditions;
};
HW_JSON_RECORD(ConditionsContainer, Conditions)

// An OR over AND groups: true when the list is empty or one group passes whole.
bool AnyGroupPasses(const std::vector<ConditionsContainer>& groups, const people::Person& objectPerson,
                    const people::Person& subjectPerson);

}  // namespace hw::life
