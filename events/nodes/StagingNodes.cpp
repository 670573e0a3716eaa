#include "events/nodes/StagingNodes.h"

#include <utility>

#include "core/audio/SoundsManager.h"
#include "core/effects/EffectsManager.h"
#include "core/effects/PoolObject.h"
#include "events/nodes/NodeFields.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events {

using node_fields::Read;

namespace {

HouseStagePoints::Source& PointsSource() {
    static HouseStagePoints::Source source;
    return source;
}

ui::FollowCameraHandler* FollowCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera != nullptr ? camera->FollowCameraHandler() : nullptr;
}

ui::FreeCameraHandler* FreeCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera != nullptr ? camera->FreeCameraHandler() : nullptr;
}

bool ReadVector2(const nlohmann::json& fields, const char* key, platform::Vector2& out, std::string& error) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = std::string("field \"") + key + "\" must be an object with x and y";
        return false;
    }
    return Read(*it, "x", out.x, error) && Read(*it, "y", out.y, error);
}

// Ends a pending wait of a node, if any, without its callback.
void KillTween(platform::TweenPtr& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

bool ReadVector3(const nlohmann::json& fields, const char* key, platform::Vector3& out, std::string& error) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = std::string("field \"") + key + "\" must be an object with x, y and z";
        return false;
    }
    return Read(*it, "x", out.x, error) && Read(*it, "y", out.y, error) && Read(*it, "z", out.z, error);
}

bool ReadTarget(const nlohmann::json& fields, NodeTargetSelector& target, std::string& error) {
    auto it = fields.find("nodeTargetSelector");
    return it == fields.end() || !it->is_object() || target.Load(*it, error);
}

}  // namespace

void HouseStagePoints::SetSource(Source source) {
    PointsSource() = std::move(source);
}

std::vector<platform::Transform*> HouseStagePoints::ActionPoints() {
    return PointsSource() ? PointsSource()() : std::vector<platform::Transform*>{};
}

people::Person* RoleHousePerson(const BaseNode& node, PersonType type) {
    const int id = RolePersonId(node, type);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = nullptr;
    if (house == nullptr || id == -1 || !house->TryGetPerson(id, person)) return nullptr;
    return person;
}

bool NodeTargetSelector::Load(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "nodeTargetType", nodeTargetType, error) &&
           Read(fields, "targetPersonType", targetPersonType, error) &&
           Read(fields, "targetPointId", targetPointId, error);
}

platform::Transform* NodeTargetSelector::GetTargetTransform(const BaseNode& node) const {
    switch (nodeTargetType) {
        case NodeTargetType::Person: {
            people::Person* person = RoleHousePerson(node, targetPersonType);
            return person != nullptr ? &person->transform() : nullptr;
        }
        case NodeTargetType::Point: {
            const std::vector<platform::Transform*> points = HouseStagePoints::ActionPoints();
            if (targetPointId >= 0 && targetPointId < static_cast<int>(points.size()))
                return points[static_cast<std::size_t>(targetPointId)];
            platform::Log::Error("not correct point");
            return nullptr;
        }
        default:
            // Pets are not staged by events yet.
            return nullptr;
    }
}

bool FollowCameraNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    if (!ReadTarget(fields, nodeTargetSelector, error)) return false;
    return Read(fields, "followZoom", followZoom, error) &&
           Read(fields, "followToPosition", followToPosition, error) &&
           ReadVector2(fields, "followOffset", followOffset, error) &&
           Read(fields, "followDuration", followDuration, error) &&
           Read(fields, "resetAfterComplete", resetAfterComplete, error);
}

void FollowCameraNode::Activate() {
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    ui::FollowCameraHandler* camera = FollowCamera();
    if (target == nullptr || camera == nullptr) {
        if (target == nullptr) platform::Log::Error("no target in graph node " + id());
        Complete(kOutputPort);
        return;
    }
    if (!followToPosition) {
        camera->FollowTarget(*target, false, followZoom, followOffset);
        Complete(kOutputPort);
        return;
    }
    // The glide's own start interrupts what ran before, so listen only after it has begun.
    camera->FollowTarget(
        target->position(), true, followDuration,
        [this] {
            StopListening();
            if (resetAfterComplete)
                if (platform::Transform* again = nodeTargetSelector.GetTargetTransform(*this))
                    if (ui::FollowCameraHandler* follow = FollowCamera()) follow->FollowTarget(*again, false);
            Finish();
        },
        followZoom, followOffset);
    listening_ = true;
    interruptListener_ = camera->OnInterruptCamera().Add([this] {
        StopListening();
        Finish();
    });
}

void FollowCameraNode::Finish() {
    if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
}

void FollowCameraNode::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (ui::FollowCameraHandler* camera = FollowCamera())
        camera->OnInterruptCamera().Remove(interruptListener_);
}

void FollowCameraNode::Reset() {
    StopListening();
    BaseNode::Reset();
}

void FollowCameraNode::Dispose() {
    StopListening();
    BaseNode::Dispose();
}

bool FreeCameraNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "isFreeCameraActive", isFreeCameraActive, error);
}

void FreeCameraNode::Activate() {
    if (ui::FreeCameraHandler* camera = FreeCamera()) {
        if (isFreeCameraActive)
            camera->ActivateFreeCamera();
        else
            camera->StopFreeCamera();
    }
    Complete(kOutputPort);
}

bool MovePersonNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    if (!Read(fields, "personType", personType, error) ||
        !Read(fields, "cutSceneMovementType", cutSceneMovementType, error) ||
        !Read(fields, "moveSpeed", moveSpeed, error) ||
        !Read(fields, "moveAnimationType", moveAnimationType, error) ||
        !Read(fields, "movePointId", movePointId, error))
        return false;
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
    const int activation = ++activation_;
    auto arrived = [this, activation] {
        if (activation == activation_ && ActivePeopleContainer() != nullptr) Complete(kOutputPort);
    };
    switch (cutSceneMovementType) {
        case CutSceneMovementType::Default:
        case CutSceneMovementType::DefaultAllowTeleport:
            movement->Move(cutSceneMovementType == CutSceneMovementType::DefaultAllowTeleport,
                           point->position(), point->rotation(), arrived);
            return;
        case CutSceneMovementType::ForceTeleport:
            movement->Teleport(point->position(), point->rotation());
            Complete(kOutputPort);
            return;
        case CutSceneMovementType::Custom: {
            platform::NavMeshAgent* agent = movement->NavmeshAgent();
            const float oldSpeed = agent != nullptr ? agent->speed() : 0;
            if (agent != nullptr) agent->SetSpeed(moveSpeed);
            movement->Move(false, point->position(), point->rotation(), [movement, oldSpeed, arrived] {
                if (platform::NavMeshAgent* a = movement->NavmeshAgent()) a->SetSpeed(oldSpeed);
                arrived();
            });
            if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
                animation->PlayAnimation(moveAnimationType, 0.25f);
            return;
        }
    }
    platform::Log::Error("unExcepted type: " + std::to_string(static_cast<int>(cutSceneMovementType)));
    Complete(kOutputPort);
}

void MovePersonNode::Reset() {
    ++activation_;
    BaseNode::Reset();
}

bool PersonAnimationNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) &&
           Read(fields, "personAnimationType", personAnimationType, error) &&
           Read(fields, "resetToIdleOnComplete", resetToIdleOnComplete, error) &&
           Read(fields, "followTargetOnComplete", followTargetOnComplete, error);
}

void PersonAnimationNode::Activate() {
    const int activation = ++activation_;
    if (personAnimationType == people::PersonAnimationType::None) {
        finished_ = activation;
        Complete(kOutputPort);
        return;
    }
    people::Person* person = RoleHousePerson(*this, personType);
    auto* animation =
        person != nullptr ? person->GetPersonController<people::PersonAnimationController>() : nullptr;
    if (animation == nullptr) {
        platform::Log::Error("person not in house");
        finished_ = activation;
        Complete(kOutputPort);
        return;
    }
    personId_ = RolePersonId(*this, personType);
    auto* live = person->GetPersonController<people::PersonLiveActionController>();
    if (live != nullptr && live->CurrentAction().Value() != nullptr) live->PauseCurrentAction();
    // Without the clip (an age group that lacks it) the scene goes on at once rather than waiting.
    platform::ClipState* state =
        animation->PlayAnimation(personAnimationType, 0.25f, [this, activation] { Finish(activation); });
    if (state == nullptr) {
        Finish(activation);
    } else if (state->clip().loop) {
        // A looping clip never ends: the scene goes on after one round and the pose is kept.
        loopGuard_ =
            platform::TweenManager::DelayedCall(state->Length(), [this, activation] { Finish(activation); });
    }
}

void PersonAnimationNode::Finish(int activation) {
    if (activation != activation_ || finished_ == activation || ActivePeopleContainer() == nullptr) return;
    finished_ = activation;
    KillTween(loopGuard_);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = nullptr;
    if (house != nullptr && house->TryGetPerson(personId_, person)) {
        if (resetToIdleOnComplete)
            if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
                live->TrySimulateActionAfterPause();
        if (followTargetOnComplete)
            if (ui::FollowCameraHandler* camera = FollowCamera())
                camera->FollowTarget(person->transform(), false);
    }
    Complete(kOutputPort);
}

void PersonAnimationNode::Reset() {
    ++activation_;
    KillTween(loopGuard_);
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
    PeopleActionsStateInGraph& state = ActivePeopleContainer()->PeopleActionsStateInGraph();
    auto* live = person->GetPersonController<people::PersonLiveActionController>();
    if (!pause) {
        state.UnpauseHouseAction(id);
    } else if (state.IsPaused(id)) {
        platform::Log::Error("Person is already in list");
    } else if (live != nullptr && live->CurrentAction().Value() != nullptr) {
        live->PauseCurrentAction();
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

bool WaitDelayNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "delay", delay, error);
}

void WaitDelayNode::Activate() {
    KillTween(wait_);
    wait_ = platform::TweenManager::DelayedCall(delay, [this] {
        wait_.reset();
        if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
    });
}

void WaitDelayNode::Reset() {
    KillTween(wait_);
    BaseNode::Reset();
}

void WaitDelayNode::Dispose() {
    KillTween(wait_);
    BaseNode::Dispose();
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
    if (container == nullptr || store == nullptr || house == nullptr) {
        Complete(kOutputPort);
        return;
    }
    std::shared_ptr<people::AllPersonData> records = container->GetPersonData(personType);
    if (!records) {
        // A visitor the graph gave no records: an ordinary stranger.
        records = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        container->AddPerson(personType, -1, records, true);
    }
    const int id = store->AddNewPerson(records);
    container->SetPersonIdFromContainer(personType, id);
    house->AddHousePerson(id, false);
    spawned_.push_back(id);
    people::Person* person = nullptr;
    if (house->TryGetPerson(id, person))
        if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
            live->StopCurrentLiveAction();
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

void RemoveNPCNode::RemoveVisitor(GraphActivePeopleContainer* container, PersonType type, int id) {
    if (id <= 0) return;
    // Out of the house first: what listens to the removal still finds the person's records.
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        house != nullptr && house->IsPersonInHouse(id))
        house->RemoveHousePerson(id);
    if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
        store != nullptr && store->HasPersonId(id))
        store->RemovePersonData(id);
    if (container != nullptr && container->GetPersonId(type) == id) container->DeletePerson(type);
}

bool SpawnEffectNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return ReadTarget(fields, nodeTargetSelector, error) &&
           Read(fields, "effectPlayType", effectPlayType, error) &&
           Read(fields, "effectPlayDuration", effectPlayDuration, error) &&
           Read(fields, "effectPlayCount", effectPlayCount, error) &&
           Read(fields, "effectType", effectType, error) &&
           ReadVector3(fields, "offsetFromTarget", offsetFromTarget, error) &&
           Read(fields, "spawnAsChild", spawnAsChild, error);
}

void SpawnEffectNode::Activate() {
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    core::EffectsManager* effects = core::EffectsManager::Instance();
    if (target == nullptr) {
        platform::Log::Error("No target");
    } else if (effects != nullptr) {
        core::PoolObject* played = effects->PlayEffect(effectType, target->position() + offsetFromTarget,
                                                       spawnAsChild ? target : nullptr, true, 1);
        platform::GameObject* effect = played ? &played->gameObject() : nullptr;
        if (effect != nullptr) {
            effect->transform().SetRotation(target->rotation());
            if (effectPlayType == EffectPlayType::Duration) {
                // Switching the instance off hands it back to the manager.
                platform::WeakRef<platform::GameObject> alive(effect);
                platform::TweenManager::DelayedCall(effectPlayDuration, [alive] {
                    if (platform::GameObject* e = alive.Get()) e->SetActive(false);
                });
            }
        }
    }
    Complete(kOutputPort);
}

bool PlaySoundNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return ReadTarget(fields, nodeTargetSelector, error) && Read(fields, "soundData", soundData, error) &&
           Read(fields, "duration", duration, error) &&
           Read(fields, "waitForCompletion", waitForCompletion, error);
}

void PlaySoundNode::Activate() {
    GraphActivePeopleContainer* container = ActivePeopleContainer();
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    if (core::SoundsManager* sounds = core::SoundsManager::Instance();
        sounds != nullptr && container != nullptr)
        container->HoldEventSound(
            sounds->PlaySound(soundData, target != nullptr ? &target->gameObject() : nullptr));
    if (!waitForCompletion) {
        Complete(kOutputPort);
        return;
    }
    KillTween(wait_);
    wait_ = platform::TweenManager::DelayedCall(duration, [this] {
        wait_.reset();
        GraphActivePeopleContainer* run = ActivePeopleContainer();
        if (run == nullptr) return;
        run->StopEventSound();
        Complete(kOutputPort);
    });
}

void PlaySoundNode::Reset() {
    KillTween(wait_);
    BaseNode::Reset();
}

void PlaySoundNode::Dispose() {
    KillTween(wait_);
    BaseNode::Dispose();
}

bool StopSoundNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void StopSoundNode::Activate() {
    if (GraphActivePeopleContainer* container = ActivePeopleContainer()) container->StopEventSound();
    Complete(kOutputPort);
}

}  // namespace hw::events
