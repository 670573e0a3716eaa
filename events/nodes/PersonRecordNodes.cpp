/*
 * Carries out the graph nodes that edit one role's person: age, stats, education, work,
 * relationship, gender, names and clothes. Loading registers the ports and reads the role, then
 * the node's own fields; activation finds the person through that role and changes the shared
 * record in place. A missing person or record skips the edit but still fires "output", so the
 * graph goes on. The name question and the set-up screen differ in timing: they complete from a
 * callback once the player has answered.
 */
#include "events/nodes/PersonRecordNodes.h"

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/hud/INewPersonSetup.h"
#include "core/time/TotalPlayTimeController.h"
#include "events/nodes/NodeFields.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/IPersonNameChoice.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {

using node_fields::Read;

// Final, so a derived node adds its fields through LoadFields and cannot drop the ports or the
// role. If reading the role fails, LoadFields is not called and the load fails.
bool BasePersonNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) && LoadFields(fields, error);
}

bool PersonChangeAgeNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "ageToAdd", ageToAdd, error);
}

void PersonChangeAgeNode::Activate() {
    // The sum saturates, so an extreme ageToAdd cannot wrap the age round; 30 with 5 added gives
    // 35.
    if (auto person = Person(); person && person->personMainData)
        person->personMainData->age = platform::SaturatingAdd(person->personMainData->age, ageToAdd);
    Complete(kOutputPort);
}

bool PersonChangeStatsNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "healthToAdd", healthToAdd, error) &&
           Read(fields, "intellectToAdd", intellectToAdd, error) &&
           Read(fields, "happinessToAdd", happinessToAdd, error);
}

void PersonChangeStatsNode::Activate() {
    auto person = Person();
    if (person && person->personStatsData) {
        people::PersonStatsData& stats = *person->personStatsData;
        auto& multiplier = core::DynamicGraphMultiplier::Instance();
        // GetStatAfterMultiplier gets the current value and the wanted change, and its result goes
        // to AddHealth as the change, not as a new total: with health 40 and healthToAdd -10 it
        // gets 40 and -10. A zero is skipped, so that stat is not touched.
        if (healthToAdd != 0) stats.AddHealth(multiplier.GetStatAfterMultiplier(stats.health, healthToAdd));
        if (intellectToAdd != 0)
            stats.AddIntellect(multiplier.GetStatAfterMultiplier(stats.intellect, intellectToAdd));
        if (happinessToAdd != 0)
            stats.AddHappiness(multiplier.GetStatAfterMultiplier(stats.happiness, happinessToAdd));
    }
    Complete(kOutputPort);
}

bool PersonEducationNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "educationType", educationType, error) && Read(fields, "level", level, error);
}

void PersonEducationNode::Activate() {
    if (auto person = Person(); person && person->personEducationData) {
        person->personEducationData->educationType = educationType;
        person->personEducationData->educationLevel = level;
    }
    Complete(kOutputPort);
}

bool PersonWorkNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "workType", workType, error) && Read(fields, "workLevel", workLevel, error);
}

void PersonWorkNode::Activate() {
    if (auto person = Person(); person && person->personWorkData) {
        person->personWorkData->workType = workType;
        person->personWorkData->workLevel = workLevel;
    }
    Complete(kOutputPort);
}

bool PersonWorkStatusNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "setupWorkStatusType", setupWorkStatusType, error);
}

void PersonWorkStatusNode::Activate() {
    if (auto person = Person(); person && person->personWorkData) {
        person->personWorkData->workStatusType = setupWorkStatusType;
        // The score gathered under the earlier status must not carry over to the new one. It is
        // cleared even when the person already has the status being set.
        person->personWorkData->statusScoreCount = 0;
    }
    Complete(kOutputPort);
}

bool PersonRelationshipDataNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "relationshipType", relationshipType, error) &&
           Read(fields, "relationshipLevel", relationshipLevel, error);
}

void PersonRelationshipDataNode::Activate() {
    if (auto person = Person(); person && person->personRealtionshipData) {
        person->personRealtionshipData->relationshipType = relationshipType;
        person->personRealtionshipData->relationshipLevel = relationshipLevel;
    }
    Complete(kOutputPort);
}

bool PersonIncomeNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "addIncome", addIncome, error);
}

void PersonIncomeNode::Activate() {
    Complete(kOutputPort);
}

bool PersonSetGenderNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "genderType", genderType, error);
}

void PersonSetGenderNode::Activate() {
    // Only the record changes, not the name or the model. PersonSetRandomNameNode draws by this
    // field, so it has to come after this node in the graph to give a name of the new gender.
    if (auto person = Person(); person && person->personMainData)
        person->personMainData->genderType = genderType;
    Complete(kOutputPort);
}

bool PersonSetNameNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "personName", personName, error) &&
           Read(fields, "personSurname", personSurname, error);
}

void PersonSetNameNode::Activate() {
    if (auto person = Person(); person && person->personMainData) {
        // Both fields are overwritten as loaded, empty ones too, unlike the player's answers
        // below, where an empty name keeps the old one.
        person->personMainData->name = personName;
        person->personMainData->surName = personSurname;
    }
    Complete(kOutputPort);
}

bool PersonSetReviveNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "wasRevived", wasRevived, error);
}

void PersonSetReviveNode::Activate() {
    if (auto person = Person(); person && person->personMainData)
        person->personMainData->wasRevived = wasRevived;
    Complete(kOutputPort);
}

void PersonSetRandomNameNode::Activate() {
    const people::PeopleNamesContainer* names = people::PeopleNamesContainer::Instance();
    if (auto person = Person(); person && person->personMainData && names != nullptr)
        person->personMainData->name = names->GetRandomName(person->personMainData->genderType);
    Complete(kOutputPort);
}

void PersonSelectNameNode::Activate() {
    people::IPersonNameChoice* choice = people::IPersonNameChoice::Instance();
    std::shared_ptr<people::AllPersonData> person = Person();
    // With nobody to ask or nobody to name, the node must complete here, since no callback will
    // come to do it.
    if (!choice || !person || !person->personMainData) {
        Complete(kOutputPort);
        return;
    }
    // The person is looked up again when the answer comes, since the role's records may have
    // changed while the question was open. The callback completes the node with or without a
    // usable name; it holds this, so the node has to live until then.
    choice->AskName(person->personMainData->genderType, [this](const std::string& name) {
        if (auto named = Person(); named && named->personMainData && !name.empty())
            named->personMainData->name = name;
        Complete(kOutputPort);
    });
}

void PersonRandomClothesNode::Activate() {
    const int id = RolePersonId(*this, personType);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // An unbound role gives -1 and is not looked up. Each later step yields null when the one
    // before it did, so the single test below covers the whole chain.
    people::Person* person = house != nullptr && id != -1 ? house->GetPerson(id) : nullptr;
    auto* modelController = person ? person->GetPersonController<people::PersonModelController>() : nullptr;
    people::PersonModel* model = modelController ? modelController->Model() : nullptr;
    people::PeopleCurrentClothContainer* clothes = people::PeopleCurrentClothContainer::Instance();
    std::shared_ptr<people::AllPersonData> data = Person();
    if (model && model->ClothController() && clothes && data && data->personMainData) {
        clothes->SetupModelInRandCloth(*model, data->personMainData->genderType, -1, true, true);
        // Saving follows the dressing because it works from the model; done earlier, it would
        // store the old outfit.
        clothes->SavePersonCloth(id, *model);
        modelController->RefreshClothes();
    }
    Complete(kOutputPort);
}

void PersonSetupPopupNode::Activate() {
    core::INewPersonSetup* setup = core::INewPersonSetup::Instance();
    const int id = RolePersonId(*this, personType);
    // Records alone are not enough: a role can hold records under -1, as when SpawnNPCNode binds a
    // visitor before storing it, and the set-up is opened by id.
    if (!setup || id <= 0 || !Person()) {
        Complete(kOutputPort);
        return;
    }
    // Reported before the set-up opens, so the play time recorded leaves out the player's stay in
    // it.
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordTutorial("person_creation", "completed", core::TotalPlayTimeController::Current());
    setup->Open(id, [this](const std::string& name) {
        // The set-up proposes and takes "First Last": both fields, so the surname is not shown twice.
        if (auto person = Person(); person && person->personMainData && !name.empty())
            person->personMainData->SetFullName(name);
        Complete(kOutputPort);
    });
}

}  // namespace hw::events
