/*
 * Stages people for a scene: walks them to points, pauses their actions, fills their hands, and
 * brings visitors in and out. The nodes find the role's person and work through that person's
 * controllers; when a lookup fails the node still completes, so the scene goes on. A walk
 * completes later, from a callback, and an activation number keeps out callbacks of earlier walks.
 * A visitor is entered in the people store, the run's role container and the house; RemoveVisitor
 * undoes all three, both for the removing node and for the spawning node's Reset.
 */
#include "events/nodes/PersonStagingNodes.h"

#include <string>

#include "events/nodes/HouseStage.h"
#include "events/nodes/NodeFields.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/NPCModelsContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::events {

using node_fields::Read;

bool MovePersonNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    if (!Read(fields, "personType", personType, error) ||
        !Read(fields, "cutSceneMovementType", cutSceneMovementType, error) ||
        !Read(fields, "moveSpeed", moveSpeed, error) ||
        !Read(fields, "moveAnimationType", moveAnimationType, error) ||
        !Read(fields, "movePointId", movePointId, error))
        return false;
    // The selector is optional: if it is absent or not an object, the load still succeeds and
    // selectedName keeps its value. An empty name is caught in Activate.
    if (auto it = fields.find("namedTransformSelector"); it != fields.end() && it->is_object())
        return Read(*it, "selectedName", selectedName, error);
    return true;
}

void MovePersonNode::Activate() {
    people::Person* person = RoleHousePerson(*this, personType);
    if (person == nullptr) {
        platform::Log::Error("no person in house");
        Complete(kOutputPort);
        return;
    }
    const std::vector<platform::Transform*> points = HouseStagePoints::ActionPoints();
    // The id is only checked for range, while the target is found by name below. With 3 points, 0
    // to 2 pass and 3 ends the node without a move.
    if (movePointId < 0 || movePointId >= static_cast<int>(points.size())) {
        platform::Log::Error("not correct point id:" + std::to_string(movePointId));
        Complete(kOutputPort);
        return;
    }
    if (selectedName.empty()) {
        platform::Log::Error("point name is empty");
        Complete(kOutputPort);
        return;
    }
    platform::Transform* point = nullptr;
    for (platform::Transform* candidate : points)
        if (candidate != nullptr && candidate->gameObject().name() == selectedName) {
            point = candidate;
            break;
        }
    if (point == nullptr) {
        platform::Log::Error("no point with given name");
        Complete(kOutputPort);
        return;
    }
    auto* movement = person->GetPersonController<people::PersonMovementController>();
    if (movement == nullptr) {
        Complete(kOutputPort);
        return;
    }
    // Each walk takes a new number and its callbacks keep a copy. If walk 1 is still under way
    // when the node runs again, the number becomes 2, and a late callback of walk 1 no longer
    // completes the node.
    const int activation = ++activation_;
    auto arrived = [this, activation] {
        if (activation == activation_ && ActivePeopleContainer() != nullptr) Complete(kOutputPort);
    };
    // The person's own action ending can stop the walk on the way; no arrival comes then, and the
    // scene would wait for ever: it goes on from where the person stands.
    auto stopped = [this, activation, arrived] {
        // Tested here as well as in arrived, so that an outdated walk does not log the warning.
        if (activation != activation_) return;
        platform::Log::Warning("walk to the point was stopped in graph node " + id());
        arrived();
    };
    switch (cutSceneMovementType) {
        case CutSceneMovementType::Default:
        case CutSceneMovementType::DefaultAllowTeleport:
            movement->Move(cutSceneMovementType == CutSceneMovementType::DefaultAllowTeleport,
                           point->position(), point->rotation(), arrived, stopped);
            return;
        case CutSceneMovementType::ForceTeleport:
            movement->Teleport(point->position(), point->rotation());
            Complete(kOutputPort);
            return;
        case CutSceneMovementType::Custom: {
            platform::NavMeshAgent* agent = movement->NavmeshAgent();
            const float oldSpeed = agent != nullptr ? agent->speed() : 0;
            if (agent != nullptr) agent->SetSpeed(moveSpeed);
            auto restoreSpeed = [movement, oldSpeed] {
                if (platform::NavMeshAgent* a = movement->NavmeshAgent()) a->SetSpeed(oldSpeed);
            };
            movement->Move(
                false, point->position(), point->rotation(),
                [restoreSpeed, arrived] {
                    // Restored before the graph goes on, and without the activation test, so even
                    // an outdated walk gives the speed back. With an old speed of 2 and moveSpeed
                    // 5, a following Custom walk then reads 2 as its old speed, not 5.
                    restoreSpeed();
                    arrived();
                },
                [restoreSpeed, stopped] {
                    restoreSpeed();
                    stopped();
                });
            if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
                animation->PlayAnimation(moveAnimationType, 0.25f);
            return;
        }
    }
    // Each case above returns, so this is reached only by a number outside the enum, which the
    // graph data may hold.
    platform::Log::Error("unExcepted type: " + std::to_string(static_cast<int>(cutSceneMovementType)));
    Complete(kOutputPort);
}

// The new number cuts off the callbacks of a walk still under way, so one that ends after the
// reset cannot complete the node. The walk itself is not stopped here.
void MovePersonNode::Reset() {
    ++activation_;
    BaseNode::Reset();
}

bool PersonCurrentActionActivityNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) && Read(fields, "pause", pause, error);
}

void PersonCurrentActionActivityNode::Activate() {
    people::Person* person = RoleHousePerson(*this, personType);
    const int id = RolePersonId(*this, personType);
    if (person == nullptr) {
        platform::Log::Error("Person not in the house: " + std::to_string(id));
        Complete(kOutputPort);
        return;
    }
    // The paused list belongs to the run's people container, so one node can pause a person and
    // another, later in the graph, can resume them.
    PeopleActionsStateInGraph& state = ActivePeopleContainer()->PeopleActionsStateInGraph();
    auto* live = person->GetPersonController<people::PersonLiveActionController>();
    if (!pause) {
        state.UnpauseHouseAction(id);
    } else if (state.IsPaused(id)) {
        // A second pause is refused, so the action is not paused twice and no second resume
        // callback is added.
        platform::Log::Error("Person is already in list");
    } else if (live != nullptr && live->CurrentAction().Value() != nullptr) {
        // Reached only when an action is running; a person doing nothing is not listed, as there
        // would be nothing to resume.
        live->PauseCurrentAction();
        // The callback keeps the id, not the pointer, because the person may leave the house while
        // paused; it then finds nobody and does nothing.
        state.AddPaused(id, [id] {
            people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
            people::Person* still = nullptr;
            if (house != nullptr && house->TryGetPerson(id, still))
                if (auto* action = still->GetPersonController<people::PersonLiveActionController>())
                    action->TrySimulateActionAfterPause();
        });
    }
    Complete(kOutputPort);
}

bool PersonHandObjectNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) && Read(fields, "isSet", isSet, error) &&
           Read(fields, "handObjectTypes", handObjectTypes, error);
}

void PersonHandObjectNode::Activate() {
    people::Person* person = RoleHousePerson(*this, personType);
    auto* model = person != nullptr ? person->GetPersonController<people::PersonModelController>() : nullptr;
    if (person == nullptr) {
        platform::Log::Error("person not in house");
    } else if (model != nullptr) {
        if (isSet)
            model->SetHandObjects(handObjectTypes);
        else
            model->RemoveHandObjects();
    }
    Complete(kOutputPort);
}

bool SpawnNPCNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) && Read(fields, "npcModelType", npcModelType, error);
}

void SpawnNPCNode::Activate() {
    GraphActivePeopleContainer* container = ActivePeopleContainer();
    people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // Checked before the first change, so a missing container cannot leave a visitor half entered.
    if (container == nullptr || store == nullptr || house == nullptr) {
        Complete(kOutputPort);
        return;
    }
    std::shared_ptr<people::AllPersonData> records = container->GetPersonData(personType);
    if (!records) {
        // A visitor the graph gave no records: an ordinary stranger.
        records = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        // The -1 stands for no store id yet; the id the store gives replaces it below.
        container->AddPerson(personType, -1, records, true);
    }
    // The order matters: the store gives the id, by which the role is then bound and the house
    // takes the person in.
    const int id = store->AddNewPerson(records);
    container->SetPersonIdFromContainer(personType, id);
    house->AddHousePerson(id, false);
    spawned_.push_back(id);
    people::Person* person = nullptr;
    if (house->TryGetPerson(id, person)) {
        if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
            live->StopCurrentLiveAction();
        // A visitor of a known kind (a doctor, a thief) wears that kind's body.
        const std::string* model = people::NPCModelsContainer::Instance().GetNPCModel(npcModelType);
        // A kind with no model listed gives null, and the visitor keeps the body it came with.
        if (auto* models = person->GetPersonController<people::PersonModelController>(); model && models)
            models->SetModel(*model, 0);
    }
    Complete(kOutputPort);
}

void SpawnNPCNode::Reset() {
    // A visitor the scene did not send away leaves with the run, before the run's people are saved.
    std::vector<int> spawned;
    spawned.swap(spawned_);
    for (int id : spawned) RemoveNPCNode::RemoveVisitor(ActivePeopleContainer(), personType, id);
    BaseNode::Reset();
}

bool RemoveNPCNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error);
}

void RemoveNPCNode::Activate() {
    RemoveVisitor(ActivePeopleContainer(), personType, RolePersonId(*this, personType));
    Complete(kOutputPort);
}

// Each place is tested on its own, so a visitor RemoveNPCNode already sent away is passed over
// when SpawnNPCNode resets.
void RemoveNPCNode::RemoveVisitor(GraphActivePeopleContainer* container, PersonType type, int id) {
    if (id <= 0) return;
    // Out of the house first: what listens to the removal still finds the person's records.
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        house != nullptr && house->IsPersonInHouse(id))
        house->RemoveHousePerson(id);
    if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
        store != nullptr && store->HasPersonId(id))
        store->RemovePersonData(id);
    // The role is freed only while it still points to this id: removing 12 after the role has
    // moved on to 15 leaves 15 bound.
    if (container != nullptr && container->GetPersonId(type) == id) container->DeletePerson(type);
}

}  // namespace hw::events
