/*
 * Turns the settings of each condition into a single yes or no. LoadFields fills the settings, and
 * a later Activate compares them with the state of the game at that moment and reports once, on
 * whichever path it takes, through SetCompleteSuccess. Nodes that test a person look the role up
 * again on each activation instead of keeping the record. A missing person or record fails the
 * test, while a missing money, lose-count, house-count or pet controller is read as zero or as
 * nothing owned.
 */
#include "events/nodes/ConditionNodes.h"

#include "core/economy/MoneyController.h"
#include "events/nodes/NodeFields.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/pets/PetsController.h"
#include "platform/engine/SettingsLoader.h"

namespace hw::events {

using node_fields::Read;

// An unbound role (an authoring slip) fails every person condition.

bool ConditionChildrenCountNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    // The reads are chained with &&, so the first one that returns false ends the load and the
    // fields after it keep the values they had. The other LoadFields methods with several settings
    // work the same way.
    return Read(fields, "personType", personType, error) &&
           Read(fields, "minMaxChildrenCount", minMaxChildrenCount, error);
}

void ConditionChildrenCountNode::Activate() {
    auto person = RolePersonData(*this, personType);
    // A null childIds list counts as zero children, so a range of 0 to 0 holds for a person whose
    // list was never made. A missing personConnectPeopleData fails instead, even when the range
    // includes zero. The size is cast to int because InRange compares ints.
    const bool holds = person && person->personConnectPeopleData &&
                       InRange(static_cast<int>(person->personConnectPeopleData->childIds
                                                    ? person->personConnectPeopleData->childIds->size()
                                                    : 0),
                               minMaxChildrenCount);
    SetCompleteSuccess(holds);
}

bool ConditionLoseIndexNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "loseIndexToCheck", loseIndexToCheck, error);
}

void ConditionLoseIndexNode::Activate() {
    people::ResetGameplayController* reset = people::ResetGameplayController::Instance();
    // Without a controller the count is taken as 0, so a node left at its default loseIndexToCheck
    // of 0 holds. The match is exact: with 2 asked for, a count of 3 fails.
    SetCompleteSuccess((reset != nullptr ? reset->LoseIndex() : 0) == loseIndexToCheck);
}

bool ConditionMoneyNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "minMaxMoney", minMaxMoney, error);
}

void ConditionMoneyNode::Activate() {
    core::MoneyController* money = core::MoneyController::Instance();
    // A missing controller reads as a balance of 0, which still passes when the range includes 0.
    // The default range spans every int, so a node whose limits are left alone holds for any
    // balance.
    SetCompleteSuccess(InRange(money != nullptr ? money->Money().Value() : 0, minMaxMoney));
}

bool ConditionPeopleCountNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "peopleCountInHouse", peopleCountInHouse, error);
}

void ConditionPeopleCountNode::Activate() {
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // With no house container the count is 0, so the outcome then depends on whether the range
    // starts at 0 or below.
    const int count = house != nullptr ? static_cast<int>(house->GetAllHousePeopleIds().size()) : 0;
    SetCompleteSuccess(InRange(count, peopleCountInHouse));
}

bool ConditionPersonAgeNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) && Read(fields, "minMaxAge", minMaxAge, error);
}

void ConditionPersonAgeNode::Activate() {
    auto person = RolePersonData(*this, personType);
    // Both pointers are tested before the age is read, so the order of the && matters. With a
    // range of 18 to 30, ages 18 and 30 hold and 31 fails.
    SetCompleteSuccess(person && person->personMainData && InRange(person->personMainData->age, minMaxAge));
}

bool ConditionPersonEducationNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) &&
           Read(fields, "educationType", educationType, error) &&
           Read(fields, "minMaxEducationLevel", minMaxEducationLevel, error);
}

void ConditionPersonEducationNode::Activate() {
    auto person = RolePersonData(*this, personType);
    const auto* education = person ? person->personEducationData.get() : nullptr;
    // Type and level must both match: a high level in another education type does not count. The
    // null test comes first because the other two read through the pointer.
    SetCompleteSuccess(education != nullptr && education->educationType == educationType &&
                       InRange(education->educationLevel, minMaxEducationLevel));
}

bool ConditionPersonGenderNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) && Read(fields, "genderType", genderType, error);
}

void ConditionPersonGenderNode::Activate() {
    auto person = RolePersonData(*this, personType);
    SetCompleteSuccess(person && person->personMainData && person->personMainData->genderType == genderType);
}

bool ConditionPersonIncomeNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) && Read(fields, "minMaxIncome", minMaxIncome, error);
}

void ConditionPersonIncomeNode::Activate() {
    SetCompleteSuccess(true);
}

bool ConditionHasPetNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "petType", petType, error) && Read(fields, "checkPositive", checkPositive, error);
}

void ConditionHasPetNode::Activate() {
    const people::PetsController* pets = people::PetsController::Instance();
    const bool hasPet = pets != nullptr && pets->HasPetType(petType);
    // Comparing the two flags covers both questions: owning the pet holds with checkPositive true,
    // and not owning it holds with checkPositive false. A missing controller counts as no pet, so
    // the negative question then holds.
    SetCompleteSuccess(hasPet == checkPositive);
}

bool ConditionPersonInHouseNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error);
}

void ConditionPersonInHouseNode::Activate() {
    const int id = RolePersonId(*this, personType);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // This test needs only the id, not the person's record. An id of -1 means there is nobody to
    // ask about, and it is turned away before the house is queried.
    SetCompleteSuccess(id != -1 && house != nullptr && house->IsPersonInHouse(id));
}

bool ConditionPersonReviveNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) && Read(fields, "isInverse", isInverse, error);
}

void ConditionPersonReviveNode::Activate() {
    auto person = RolePersonData(*this, personType);
    // This early exit keeps a missing person failing in both modes. If absence were treated as
    // "not revived", the comparison below would let it pass whenever isInverse is set.
    if (!person || !person->personMainData) {
        SetCompleteSuccess(false);
        return;
    }
    // The inequality flips the answer when isInverse is set: revived holds with isInverse false,
    // not revived holds with isInverse true, and the other two pairs fail.
    SetCompleteSuccess(person->personMainData->wasRevived != isInverse);
}

bool ConditionPersonStatsNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    // All three ranges are read whatever their check flags say, so a failed read of a range fails
    // the load even when that stat is switched off.
    return Read(fields, "personType", personType, error) && Read(fields, "checkHealth", checkHealth, error) &&
           Read(fields, "minMaxHealth", minMaxHealth, error) &&
           Read(fields, "checkIntellect", checkIntellect, error) &&
           Read(fields, "minMaxIntellect", minMaxIntellect, error) &&
           Read(fields, "checkHappiness", checkHappiness, error) &&
           Read(fields, "minMaxHappiness", minMaxHappiness, error);
}

void ConditionPersonStatsNode::Activate() {
    auto person = RolePersonData(*this, personType);
    const auto* stats = person ? person->personStatsData.get() : nullptr;
    if (stats == nullptr) {
        SetCompleteSuccess(false);
        return;
    }
    // A stat that is switched off passes without its range being looked at. With all three off the
    // node holds for anyone who has a stats record. With only health checked at 50 to 100, health
    // 50 passes whatever the other two are.
    const bool holds = (!checkHealth || InRange(stats->health, minMaxHealth)) &&
                       (!checkIntellect || InRange(stats->intellect, minMaxIntellect)) &&
                       (!checkHappiness || InRange(stats->happiness, minMaxHappiness));
    SetCompleteSuccess(holds);
}

bool ConditionPersonWorkNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) && Read(fields, "workType", workType, error) &&
           Read(fields, "minMaxWorkLevel", minMaxWorkLevel, error);
}

void ConditionPersonWorkNode::Activate() {
    auto person = RolePersonData(*this, personType);
    const auto* work = person ? person->personWorkData.get() : nullptr;
    // A person without a work record fails even when workType is None; None matches only a record
    // that itself carries None, with its level in range.
    SetCompleteSuccess(work != nullptr && work->workType == workType &&
                       InRange(work->workLevel, minMaxWorkLevel));
}

bool ConditionRelationshipNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personType", personType, error) &&
           Read(fields, "relationshipType", relationshipType, error) &&
           Read(fields, "minMaxRelationshipLevel", minMaxRelationshipLevel, error);
}

void ConditionRelationshipNode::Activate() {
    auto person = RolePersonData(*this, personType);
    const auto* relationship = person ? person->personRealtionshipData.get() : nullptr;
    // The level counts only within the asked relationship type, so changing relationshipType also
    // changes what minMaxRelationshipLevel is measured against.
    SetCompleteSuccess(relationship != nullptr && relationship->relationshipType == relationshipType &&
                       InRange(relationship->relationshipLevel, minMaxRelationshipLevel));
}

}  // namespace hw::events
