/*
 * Edits the household and the family links between stored people, and the models they are shown
 * with. Links are kept on both sides, as ids in each person's PersonConnectPeopleData, so a change
 * to one person is mirrored in the partner, parents and children. Nodes find people through the
 * run's roles, relatives through StoredPerson, and register each changed relative with
 * AddPersonToSave. A generated person has to be stored before it is linked, because the relatives'
 * lists hold its id. Activate ends in Complete even when a role or controller is missing.
 */
#include "events/nodes/FamilyNodes.h"

#include <algorithm>

#include "core/house/HouseIndexContainer.h"
#include "core/time/TotalPlayTimeController.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/nodes/NodeFields.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {

using node_fields::Read;
using IdList = people::PersonConnectPeopleData::IdList;

namespace {

bool Contains(const IdList& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Removes every occurrence of the id; a list without it stays as it was.
void EraseId(IdList& ids, int id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Takes the pointer by reference so that a list created here for a null pointer stays in the
// record. Callers can read or append without a null check, but the returned reference lasts only
// as long as that pointer keeps its list.
IdList& Ids(std::shared_ptr<IdList>& list) {
    if (!list) list = std::make_shared<IdList>();
    return *list;
}

// The stored records of a person by id; null for an id the store does not know.
std::shared_ptr<people::AllPersonData> StoredPerson(int personId) {
    people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    if (store == nullptr || !store->HasPersonId(personId)) return nullptr;
    auto container = store->GetPersonDataContainer(personId);
    return container ? container->AllPersonData() : nullptr;
}

int CurrentHouseIndex() {
    return core::HouseIndexContainer::Instance().HouseIndex();
}

// Creates the family data on first use, as Ids does for a list, so even a lookup can leave an
// empty block in the record.
people::PersonConnectPeopleData& Family(people::AllPersonData& person) {
    if (!person.personConnectPeopleData)
        person.personConnectPeopleData = std::make_shared<people::PersonConnectPeopleData>();
    return *person.personConnectPeopleData;
}

}  // namespace

bool PersonAddToHouseNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "analyticsAddHousePerson", analyticsAddHousePerson, error);
}

void PersonAddToHouseNode::Activate() {
    const int id = RolePersonId(*this, personType);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    if (house != nullptr && id > 0) house->AddHousePerson(id, true);
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance();
        analytics != nullptr && !analyticsAddHousePerson.empty()) {
        // Counted after AddHousePerson has run, not before; without a household the reported count
        // is 0.
        const int members = house != nullptr ? static_cast<int>(house->GetAllHousePeopleIds().size()) : 0;
        analytics->RecordNewPerson(analyticsAddHousePerson, members, CurrentHouseIndex(),
                                   core::TotalPlayTimeController::Current());
    }
    Complete(kOutputPort);
}

void PersonSetModelIndexNode::Activate() {
    // Only reads the counter: with 4 stored, each role set by this node gets model 4 until an
    // IncrementModelIndexNode moves it to 5. A counter not yet stored gives 0.
    if (auto person = Person(); person && person->personMainData)
        person->personMainData->modelIndex =
            platform::Preferences::Current().GetInt(IncrementModelIndexNode::kModelIndexKey, 0);
    Complete(kOutputPort);
}

bool PersonRemoveConnectionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "peronTypeToRemove", peronTypeToRemove, error) &&
           Read(fields, "analyticsRemovePersonReason", analyticsRemovePersonReason, error);
}

void PersonRemoveConnectionNode::Activate() {
    GraphActivePeopleContainer* run = ActivePeopleContainer();
    auto person = RolePersonData(*this, peronTypeToRemove);
    // Record and id are both fetched before DeletePerson unbinds the role. The shared pointer also
    // keeps the family data readable after that, and the id is still needed to remove the stored
    // records.
    const int id = RolePersonId(*this, peronTypeToRemove);
    if (run == nullptr || !person) {
        Complete(kOutputPort);
        return;
    }
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        house != nullptr && house->IsPersonInHouse(id)) {
        // Whatever the run paused goes on, and the person stands idle, before leaving the house.
        run->PeopleActionsStateInGraph().UnpauseHouseAction(id);
        if (people::Person* inHouse = house->GetPerson(id))
            if (auto* animation = inHouse->GetPersonController<people::PersonAnimationController>())
                animation->Dispose();
        house->RemoveHousePerson(id);
    }

    // Example: person 7 has partner 8, parents 3 and 4 and child 9. Person 8 gets partnerId 0 and
    // looks for a partner again, 3 and 4 lose 7 from childIds, and 9 loses 7 from parentsIds. Ids
    // the store does not know are passed over.
    people::PersonConnectPeopleData& family = Family(*person);
    if (auto partner = StoredPerson(family.partnerId)) {
        Family(*partner).partnerId = 0;
        if (partner->personRealtionshipData)
            partner->personRealtionshipData->relationshipType = core::RelationshipType::LookingForPartner;
        run->AddPersonToSave(family.partnerId, partner);
    }
    // The loop walks the leaving person's own list and erases only from the parent's, so the list
    // being iterated does not change. The children's loop works the same way.
    for (int parentId : Ids(family.parentsIds)) {
        if (auto parent = StoredPerson(parentId)) {
            EraseId(Ids(Family(*parent).childIds), id);
            run->AddPersonToSave(parentId, parent);
        }
    }
    for (int childId : Ids(family.childIds)) {
        if (auto child = StoredPerson(childId)) {
            EraseId(Ids(Family(*child).parentsIds), id);
            run->AddPersonToSave(childId, child);
        }
    }
    run->DeletePerson(peronTypeToRemove);
    // Someone who was never stored has no records to remove, hence the check for the id.
    if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
        store != nullptr && id > 0 && store->HasPersonId(id))
        store->RemovePersonData(id);
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance();
        analytics != nullptr && !analyticsRemovePersonReason.empty())
        analytics->RecordDead(analyticsRemovePersonReason, CurrentHouseIndex(),
                              core::TotalPlayTimeController::Current());
    Complete(kOutputPort);
}

bool PersonSetConnectionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "slotTypeToSet", slotTypeToSet, error) &&
           Read(fields, "activePersonType", activePersonType, error);
}

void PersonSetConnectionNode::Activate() {
    GraphActivePeopleContainer* run = ActivePeopleContainer();
    auto person = RolePersonData(*this, activePersonType);
    if (run == nullptr || !person) {
        Complete(kOutputPort);
        return;
    }
    // A generated person gets its lasting id from the store here, and the role is bound to it.
    // This must come before the id is read below, as that id is what gets written into the
    // relatives' lists.
    if (run->IsGenerated(activePersonType)) {
        if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance()) {
            const int newId = store->AddNewPerson(person);
            run->SetPersonIdFromContainer(activePersonType, newId);
        }
    }
    const int id = run->GetPersonId(activePersonType);
    switch (slotTypeToSet) {
        case PersonType::Child1:
        case PersonType::Child2:
        case PersonType::Child3:
            // Each call skips a role without a record, so a single parent is enough. The partner
            // comes second: when both are present, the surname, skin and sibling list end up as
            // those of the partner's record.
            LinkChild(PersonType::ActivePerson, id, *person);
            LinkChild(PersonType::Partner, id, *person);
            break;
        case PersonType::Mom:
        case PersonType::Dad:
            platform::Log::Error("not implemented yet");
            break;
        case PersonType::Partner:
            LinkPartner(id, *person);
            break;
        default:
            break;
    }
    Complete(kOutputPort);
}

// Relies on Activate having checked that the run exists, and on childId being the id after
// storing.
void PersonSetConnectionNode::LinkChild(PersonType parentType, int childId, people::AllPersonData& child) {
    GraphActivePeopleContainer* run = ActivePeopleContainer();
    auto parent = RolePersonData(*this, parentType);
    if (!parent) return;
    const int parentId = run->GetPersonId(parentType);
    if (child.personMainData && parent->personMainData) {
        child.personMainData->surName = parent->personMainData->surName;
        child.personMainData->skinIndex = parent->personMainData->skinIndex;
    }
    people::PersonConnectPeopleData& parentFamily = Family(*parent);
    // A copy, so taking the child out of it leaves the parent's list alone. With children 5 and 6
    // and new child 9, the siblings are 5 and 6; each of them gains 9, and 9 gets both as brothers
    // and sisters.
    IdList siblings = Ids(parentFamily.childIds);
    EraseId(siblings, childId);
    for (int siblingId : siblings) {
        auto sibling = StoredPerson(siblingId);
        if (!sibling) continue;
        IdList& theirs = Ids(Family(*sibling).brothersSistersIds);
        // The two parents usually share their children, so the second LinkChild call meets the
        // same siblings; the check keeps the child from being listed twice and saves only records
        // that changed.
        if (!Contains(theirs, childId)) {
            theirs.push_back(childId);
            run->AddPersonToSave(siblingId, sibling);
        }
    }
    people::PersonConnectPeopleData& childFamily = Family(child);
    childFamily.brothersSistersIds = std::make_shared<IdList>(siblings);
    // Repeating a link leaves both lists as they are, since an id is added only when absent.
    if (!Contains(Ids(parentFamily.childIds), childId)) Ids(parentFamily.childIds).push_back(childId);
    if (!Contains(Ids(childFamily.parentsIds), parentId)) Ids(childFamily.parentsIds).push_back(parentId);
}

// Also relies on the run check in Activate. Example: active person 1 has child 5 and the partner
// is 2. Then 1 and 2 name each other as partner, 2 gets child 5, and 5 gains 2 as a parent.
void PersonSetConnectionNode::LinkPartner(int partnerId, people::AllPersonData& partner) {
    GraphActivePeopleContainer* run = ActivePeopleContainer();
    auto active = RolePersonData(*this, PersonType::ActivePerson);
    if (!active) return;
    const int activeId = run->GetPersonId(PersonType::ActivePerson);
    people::PersonConnectPeopleData& activeFamily = Family(*active);
    people::PersonConnectPeopleData& partnerFamily = Family(partner);
    activeFamily.partnerId = partnerId;
    partnerFamily.partnerId = activeId;
    // The partner gets a list of its own with the same ids. Sharing the pointer would make a later
    // change to one person's list show up in the other's.
    partnerFamily.parentsIds = std::make_shared<IdList>(Ids(activeFamily.parentsIds));
    for (int parentId : *partnerFamily.parentsIds) {
        if (auto parent = StoredPerson(parentId)) {
            Ids(Family(*parent).childIds).push_back(partnerId);
            run->AddPersonToSave(parentId, parent);
        }
    }
    partnerFamily.childIds = std::make_shared<IdList>(Ids(activeFamily.childIds));
    for (int childId : *partnerFamily.childIds) {
        if (auto child = StoredPerson(childId)) {
            Ids(Family(*child).parentsIds).push_back(partnerId);
            run->AddPersonToSave(childId, child);
        }
    }
}

bool IncrementModelIndexNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void IncrementModelIndexNode::Activate() {
    platform::Preferences& prefs = platform::Preferences::Current();
    // Stops at the largest int instead of overflowing, so the index does not turn negative.
    prefs.SetInt(kModelIndexKey, platform::SaturatingAdd(prefs.GetInt(kModelIndexKey, 0), 1));
    Complete(kOutputPort);
}

bool ChangePersonModelActivityNode::LoadFields(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "isActive", isActive, error);
}

void ChangePersonModelActivityNode::Activate() {
    const int id = RolePersonId(*this, personType);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // An id of -1 means that the role has nobody, so the house is not asked for it.
    people::Person* person = house != nullptr && id != -1 ? house->GetPerson(id) : nullptr;
    auto* model = person ? person->GetPersonController<people::PersonModelController>() : nullptr;
    // Only the model's object is switched; the person stays a member of the household.
    if (model != nullptr && model->Model() != nullptr) model->Model()->gameObject().SetActive(isActive);
    Complete(kOutputPort);
}

}  // namespace hw::events
