/*
 * Runs the steps of a house's staged scenes: camera moves, walks, animations, effects, sounds,
 * visitors, doors and set pieces. A node's Load adds its ports and reads its fields; its Activate
 * looks up people, points or objects, starts the work and passes control on through Complete, at
 * once or from a later callback. Late callbacks are filtered by an activation number, by the run's
 * people container still being there, or by a weak token of the node, so that an old ending does
 * not drive a new run. Points and doors come from sources that have to be set before a node asks
 * for them.
 */
#include "events/nodes/StagingNodes.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/audio/SoundsManager.h"
#include "core/effects/EffectsManager.h"
#include "core/effects/PoolObject.h"
#include "core/house/ICustomActions.h"
#include "events/nodes/NodeFields.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/graph/NodeGraph.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events {

using node_fields::Read;

namespace {

// The source lives in a function-local static, so it is built on first use and can be set from
// another file's start-up code whatever the initialization order. The other three holders below
// work the same way.
HouseStagePoints::Source& PointsSource() {
    static HouseStagePoints::Source source;
    return source;
}

HouseStagePoints::SetsSource& CommunicationSource() {
    static HouseStagePoints::SetsSource source;
    return source;
}

HouseStageObjects::DoorsSource& StoredDoorsSource() {
    static HouseStageObjects::DoorsSource source;
    return source;
}

HouseStageObjects::CustomActionSource& StoredCustomActionSource() {
    static HouseStageObjects::CustomActionSource source;
    return source;
}

// Turns the person to face the camera (its view reversed, flat) over the angle / 360 seconds, at most
// maxDuration; the tween is tagged with the person's transform.
void TurnToCamera(people::Person& person, float maxDuration) {
    // The camera is read once, here: the person turns to where it looks at this moment and does
    // not track it if it moves during the turn.
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return;
    platform::Vector3 look = camera->transform().forward();
    // Dropping the height keeps the person upright: with a camera looking down at the floor, only
    // the horizontal part of its view decides the heading.
    look.y = 0;
    look = look.Magnitude() > 1e-5f ? look * -1.0f : platform::Vector3{};
    platform::Transform& transform = person.transform();
    const platform::Quaternion from = transform.rotation();
    const platform::Quaternion to = platform::Quaternion::LookRotation(look);
    // A quarter turn of 90 degrees takes 90 / 360 = 0.25 s and a half turn 0.5 s. With a
    // maxDuration of 0.2 s both are cut to 0.2 s, and a negative maxDuration counts as 0.
    const float duration =
        std::min(platform::Quaternion::Angle(from, to) / 360.0f, std::max(maxDuration, 0.0f));
    // An earlier tween on this transform would fight the new one over the rotation, so it is ended
    // first. The tag set at the end of the chain is what lets this call, and the nodes' Finish and
    // Reset, find the turn by its transform.
    platform::TweenManager::KillAll(&transform);
    // The tween's getter and setter share this value, and both may run long after this function
    // has returned, so it lives on the heap and is owned by the two closures.
    auto progress = std::make_shared<float>(0.0f);
    platform::WeakRef<platform::Transform> turned(&transform);
    platform::TweenManager::To<float>([progress] { return *progress; },
                                      [progress, turned, from, to](float t) {
                                          *progress = t;
                                          // The person may be destroyed in the middle of the turn;
                                          // the weak reference then yields null and the step does
                                          // nothing.
                                          if (platform::Transform* alive = turned.Get())
                                              alive->SetRotation(platform::Quaternion::Slerp(from, to, t));
                                      },
                                      1.0f, duration)
        ->SetTarget(&transform);
}

// The length of the animation the person would play for the kind; 0 without one.
float AnimationLength(const people::PersonAnimationController& animation, people::PersonAnimationType type) {
    const people::AnimationInfo* info = animation.GetAnimationInfo(type);
    if (info == nullptr) return 0;
    // A clip of 2 s at speed 2 lasts 1 s. A speed of 0 or less cannot be divided by usefully, so
    // the plain clip length is taken instead.
    return info->speed > 0 ? info->clip.length / info->speed : info->clip.length;
}

// Null when there is no camera controller. It is looked up anew at each use, since callbacks may
// run when the controller has changed or gone.
ui::FollowCameraHandler* FollowCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera != nullptr ? camera->FollowCameraHandler() : nullptr;
}

ui::FreeCameraHandler* FreeCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera != nullptr ? camera->FreeCameraHandler() : nullptr;
}

// A missing or null field is no error and leaves the default already in `out`. A value of another
// kind, such as a number or a list, fails the load with a message naming the key.
bool ReadVector2(const nlohmann::json& fields, const char* key, platform::Vector2& out, std::string& error) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = std::string("field \"") + key + "\" must be an object with x and y";
        return false;
    }
    return Read(*it, "x", out.x, error) && Read(*it, "y", out.y, error);
}

// Runs `action` only while the node that made it still exists: a person's animation or a set piece may
// end after the graph that started it is gone.
std::function<void()> WhileAlive(const std::shared_ptr<char>& lifetime, std::function<void()> action) {
    // Only a weak reference to the token is captured. The token is owned by the node, so once the
    // node is destroyed the reference has expired and `action`, which holds a bare pointer to the
    // node, is dropped without being called.
    return [alive = std::weak_ptr<char>(lifetime), action = std::move(action)] {
        if (!alive.expired()) action();
    };
}

// Ends a pending wait of a node, if any, without its callback.
void KillTween(platform::TweenPtr& tween) {
    // The handle is cleared as well as killed, so calling this twice, or on a wait that was never
    // started, does nothing.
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

// A missing selector, or one that is not an object, is accepted and leaves the target at its
// defaults. Only an object whose own fields cannot be read fails the load.
bool ReadTarget(const nlohmann::json& fields, NodeTargetSelector& target, std::string& error) {
    auto it = fields.find("nodeTargetSelector");
    return it == fields.end() || !it->is_object() || target.Load(*it, error);
}

}  // namespace

// Replaces the earlier source. Setting an empty function takes the source away, and ActionPoints
// then gives an empty list.
void HouseStagePoints::SetSource(Source source) {
    PointsSource() = std::move(source);
}

// The source is asked on every call and nothing is cached, so the answer follows the current
// house. The order of the list matters: NodeTargetSelector uses targetPointId as an index into it.
std::vector<platform::Transform*> HouseStagePoints::ActionPoints() {
    return PointsSource() ? PointsSource()() : std::vector<platform::Transform*>{};
}

void HouseStagePoints::SetCommunicationSource(SetsSource source) {
    CommunicationSource() = std::move(source);
}

// Each inner list is one meeting place. PeopleGroupActionNode gives its first person the first
// point, the second person the second, and so on.
std::vector<std::vector<platform::Transform*>> HouseStagePoints::CommunicationPointSets() {
    return CommunicationSource() ? CommunicationSource()() : std::vector<std::vector<platform::Transform*>>{};
}

// The names appear in the warning about doors that were not found. A value outside the enumerators
// gives an empty text rather than an error.
std::string_view EnumName(DoorId value) {
    switch (value) {
        case DoorId::None:
            return "None";
        case DoorId::House1:
            return "House1";
        case DoorId::House2:
            return "House2";
        case DoorId::House3:
            return "House3";
        case DoorId::House4:
            return "House4";
        case DoorId::House5:
            return "House5";
    }
    return "";
}

void HouseStageObjects::SetDoorsSource(DoorsSource source) {
    StoredDoorsSource() = std::move(source);
}

// The doors stay owned by whoever supplied them; an entry may be null, and SetDoorColliderNode
// skips such entries.
std::vector<IStageDoor*> HouseStageObjects::Doors() {
    return StoredDoorsSource() ? StoredDoorsSource()() : std::vector<IStageDoor*>{};
}

void HouseStageObjects::SetCustomActionSource(CustomActionSource source) {
    StoredCustomActionSource() = std::move(source);
}

namespace {

void WarnNoSetPiece(CustomActionType type) {
    platform::Log::Warning("[CustomActionNode] The house has no set piece " +
                           std::to_string(static_cast<int>(type)) + "; the scene goes on.");
}

// A set piece of the house's published staged scenes; a type the house has none of ends at once.
class PublishedCustomAction final : public IStageCustomAction {
  public:
    explicit PublishedCustomAction(CustomActionType type) : type_(type) {}
    CustomActionType Type() const override { return type_; }
    // Has to be called before Initialize, which reads the flag. The objects are shared statics, so
    // the value stays until the next call; CarCustomActionNode therefore sets it before each play.
    void SetIsComing(bool isComing) override { isComing_ = isComing; }
    void Initialize(std::vector<people::Person*> people, std::function<void()> onEnd) override {
        // Asked for at play time and not kept, because these objects outlive any single house.
        core::ICustomActions* actions = core::ICustomActions::Current();
        // The car is played with its direction and without people; the other pieces get the
        // people. onEnd is passed as a copy, since it is still needed below when the piece is
        // refused.
        const bool played = actions && (type_ == CustomActionType::Car ? actions->PlayCar(isComing_, onEnd)
                                                                       : actions->Play(type_, people, onEnd));
        if (played) return;
        WarnNoSetPiece(type_);
        // Nothing was played, so nobody else will report an end. Calling it here keeps the waiting
        // node from hanging; it also means that onEnd can run before Initialize returns.
        if (onEnd) onEnd();
    }

  private:
    CustomActionType type_;
    bool isComing_ = false;
};

}  // namespace

// Gives a piece the caller does not own, or null when the house has none. Callers treat null as
// "go on without it".
IStageCustomAction* HouseStageObjects::GetCustomAction(CustomActionType type) {
    // A source that has been set decides alone: if it returns null, the published pieces are not
    // tried.
    if (StoredCustomActionSource()) return StoredCustomActionSource()(type);
    if (type == CustomActionType::None || !core::ICustomActions::Current()) return nullptr;
    // The order of this table has to follow the numbers of CustomActionType, because the type is
    // used as the index: 4, the new house, picks the fifth entry. A new type needs its entry at
    // its own position.
    static PublishedCustomAction pieces[] = {
        PublishedCustomAction(CustomActionType::None), PublishedCustomAction(CustomActionType::Married),
        PublishedCustomAction(CustomActionType::BornChild), PublishedCustomAction(CustomActionType::Car),
        PublishedCustomAction(CustomActionType::NewHouseCustomAction)};
    // The cast to an unsigned type lets one comparison reject both ends: 5 is past the five
    // entries, and a negative value becomes a huge one.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(pieces) ? &pieces[index] : nullptr;
}

// Goes from role to id to person. Null covers three cases: no house, a role without a person (id
// -1), and a person who is not in the house at the moment. Nodes that wait keep the id and look
// the person up again, because the person may leave meanwhile.
people::Person* RoleHousePerson(const BaseNode& node, PersonType type) {
    const int id = RolePersonId(node, type);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = nullptr;
    if (house == nullptr || id == -1 || !house->TryGetPerson(id, person)) return nullptr;
    return person;
}

namespace {

// A clip something else replaces (the person's own action, a walk) never reports its end: a second after
// its length the scene goes on without it.
constexpr float kAnimationEndSlackSeconds = 1.0f;

// The start the animation nodes share: the role's person plays the animation (before() first), and
// onEnd follows its end, or one round of a looping clip, which never ends by itself, or, when another
// animation took the clip's place, a second after its length (logged). False when nothing was started:
// no animation, or the person is not in the house (logged).
bool PlayRoleAnimation(const BaseNode& node, PersonType type, people::PersonAnimationType animationType,
                       platform::TweenPtr& loopGuard,
                       const std::function<void(people::Person&, people::PersonAnimationController&)>& before,
                       std::function<void()> onEnd) {
    // Returning false leaves completing to the caller. With true, onEnd has been called or is
    // pending, so the caller must not complete by itself.
    if (animationType == people::PersonAnimationType::None) return false;
    people::Person* person = RoleHousePerson(node, type);
    auto* animation =
        person != nullptr ? person->GetPersonController<people::PersonAnimationController>() : nullptr;
    // A missing person and a person without an animation controller are treated alike.
    if (animation == nullptr) {
        platform::Log::Error("person not in house");
        return false;
    }
    // Runs only once both objects are known to exist, and before the clip starts, so that callers
    // can pause the person's own action and begin the turn first.
    before(*person, *animation);
    // onEnd is copied here because the guard below needs it too. Both the clip's end and the guard
    // may call it, so a caller's onEnd has to put up with a second call; the nodes do this with
    // finished_.
    platform::ClipState* state = animation->PlayAnimation(animationType, 0.25f, onEnd);
    // Without the clip (an age group that lacks it) the scene goes on at once rather than waiting.
    if (state == nullptr) {
        // This runs inside the caller's Activate, so the node may already have completed when true
        // is returned.
        onEnd();
    } else if (state->clip().loop) {
        // A looping clip of 2 s lets the scene go on after 2 s. The clip itself is not stopped and
        // keeps looping until something else is played.
        loopGuard = platform::TweenManager::DelayedCall(state->Length(), std::move(onEnd));
    } else {
        // Name and id are copied now because the callback may run when the node is gone, and then
        // it must not ask the node for them.
        const std::string graphName = node.graph() != nullptr ? node.graph()->name() : std::string();
        // For a clip of 3 s the guard fires at 4 s. In the normal case the clip reports its end at
        // 3 s and the node's Finish kills the guard, so the error is not logged.
        loopGuard = platform::TweenManager::DelayedCall(
            state->Length() + kAnimationEndSlackSeconds,
            [onEnd = std::move(onEnd), graphName, nodeId = node.id(), animationType] {
                platform::Log::Error(platform::Format(
                    "[Graph] '{0}' node {1}: the animation {2} did not end; the event goes on", graphName,
                    nodeId, people::EnumName(animationType)));
                onEnd();
            });
    }
    return true;
}

}  // namespace

bool NodeTargetSelector::Load(const nlohmann::json& fields, std::string& error) {
    return Read(fields, "nodeTargetType", nodeTargetType, error) &&
           Read(fields, "targetPersonType", targetPersonType, error) &&
           Read(fields, "targetPointId", targetPointId, error) &&
           Read(fields, "targetPetType", targetPetType, error);
}

// The target is worked out at the moment of the call, so the same selector can give another
// transform later. Null means no such target; of the failures here only a bad point number is
// logged, and callers have to handle null.
platform::Transform* NodeTargetSelector::GetTargetTransform(const BaseNode& node) const {
    switch (nodeTargetType) {
        case NodeTargetType::Person: {
            people::Person* person = RoleHousePerson(node, targetPersonType);
            return person != nullptr ? &person->transform() : nullptr;
        }
        case NodeTargetType::Point: {
            const std::vector<platform::Transform*> points = HouseStagePoints::ActionPoints();
            // Points are counted from 0: with three points, 0 to 2 are valid, while 3 and -1 are
            // refused.
            if (targetPointId >= 0 && targetPointId < static_cast<int>(points.size()))
                return points[static_cast<std::size_t>(targetPointId)];
            platform::Log::Error("not correct point");
            return nullptr;
        }
        case NodeTargetType::Pet: {
            people::PetsController* pets = people::PetsController::Instance();
            people::Pet* pet = nullptr;
            return pets != nullptr && pets->TryGetPet(targetPetType, pet) ? &pet->transform() : nullptr;
        }
        case NodeTargetType::None:
            break;
    }
    return nullptr;
}

// A selector that cannot be read ends the load before the other fields. The ports have been added
// by then.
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

// There are two ways through. Following a moving target has no end, so the node completes at once;
// a glide to a position completes when it arrives or when something interrupts the camera,
// whichever comes first.
void FollowCameraNode::Activate() {
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    ui::FollowCameraHandler* camera = FollowCamera();
    if (target == nullptr || camera == nullptr) {
        // Only a missing target is logged; without a camera the node just passes control on, so
        // the scene never stalls here.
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
            // Has to come before the camera is sent off again: starting a new movement interrupts
            // the old one, and a listener still attached would then finish the node a second time.
            StopListening();
            if (resetAfterComplete)
                if (platform::Transform* again = nodeTargetSelector.GetTargetTransform(*this))
                    if (ui::FollowCameraHandler* follow = FollowCamera()) follow->FollowTarget(*again, false);
            Finish();
        },
        followZoom, followOffset);
    listening_ = true;
    // The listener captures the node itself, so it must be removed before the node goes away;
    // Reset and Dispose both do that through StopListening.
    interruptListener_ = camera->OnInterruptCamera().Add([this] {
        StopListening();
        Finish();
    });
}

void FollowCameraNode::Finish() {
    // Without the people container the run is over, and nothing may be handed to the next node.
    if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
}

void FollowCameraNode::StopListening() {
    // The flag makes this safe to repeat: arrival, interruption, Reset and Dispose may each call
    // it, but only the first call after listening began removes the listener.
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
    // Without a camera the switch is skipped and the scene still goes on.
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
    // The selector is optional at load time. When it is missing, selectedName stays as it was, and
    // Activate logs an empty name and goes on without a walk.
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
    // The number only has to lie within the list; the destination itself is found by name below.
    // With points "Door" and "Sofa", number 0 and the name "Sofa", the person goes to "Sofa".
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
    // The first point with the name wins if several share it; null entries are skipped.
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
    // Each walk gets its own number, which its callbacks carry. Reset raises the counter, so when
    // a walk numbered 1 ends after the counter has become 2, its ending is ignored.
    const int activation = ++activation_;
    auto arrived = [this, activation] {
        if (activation == activation_ && ActivePeopleContainer() != nullptr) Complete(kOutputPort);
    };
    // The person's own action ending can stop the walk on the way; no arrival comes then, and the
    // scene would wait for ever: it goes on from where the person stands.
    auto stopped = [this, activation, arrived] {
        // Tested here as well as in arrived, so that a walk from a finished run does not write a
        // warning.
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
            // A teleport has no journey to wait for, so the node completes in the same call.
            movement->Teleport(point->position(), point->rotation());
            Complete(kOutputPort);
            return;
        case CutSceneMovementType::Custom: {
            platform::NavMeshAgent* agent = movement->NavmeshAgent();
            // Read before the speed is changed, so that the callbacks can put the old value back.
            const float oldSpeed = agent != nullptr ? agent->speed() : 0;
            if (agent != nullptr) agent->SetSpeed(moveSpeed);
            // The agent is fetched again at the end of the walk instead of being kept from its
            // start, since it may no longer be there.
            auto restoreSpeed = [movement, oldSpeed] {
                if (platform::NavMeshAgent* a = movement->NavmeshAgent()) a->SetSpeed(oldSpeed);
            };
            movement->Move(
                false, point->position(), point->rotation(),
                [restoreSpeed, arrived] {
                    // Restoring comes first and does not depend on the activation number: even
                    // when the run has been reset and arrived() does nothing, the person gets the
                    // normal speed back.
                    restoreSpeed();
                    arrived();
                },
                [restoreSpeed, stopped] {
                    restoreSpeed();
                    stopped();
                });
            // The clip gets no end callback. The end of the walk, by arrival or by a stop, is what
            // moves the scene on.
            if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
                animation->PlayAnimation(moveAnimationType, 0.25f);
            return;
        }
    }
    // Reached only with a number outside the cases above, for instance from a graph's data. It is
    // logged and the scene goes on.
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
    // Kept so that Finish deals with the person who was animated, even if the role has been given
    // to someone else by then.
    personId_ = RolePersonId(*this, personType);
    const bool started = PlayRoleAnimation(
        *this, personType, personAnimationType, loopGuard_,
        [this](people::Person& person, people::PersonAnimationController& animation) {
            auto* live = person.GetPersonController<people::PersonLiveActionController>();
            // The person's own action is held so that it does not compete with the scene's
            // animation. Finish lets it continue when resetToIdleOnComplete is set.
            if (live != nullptr && live->CurrentAction().Value() != nullptr) live->PauseCurrentAction();
            // The turn is capped by the length of the animation, so it does not outlast the clip:
            // a half turn would take 0.5 s, but during a clip of 0.4 s it takes 0.4 s.
            TurnToCamera(person, AnimationLength(animation, personAnimationType));
        },
        WhileAlive(lifetime_, [this, activation] { Finish(activation); }));
    // Covers the case where nothing was started. Marking the activation as finished before
    // Complete keeps a late end callback of the same activation from completing it again.
    if (!started && finished_ != activation) {
        finished_ = activation;
        Complete(kOutputPort);
    }
}

void PersonAnimationNode::Finish(int activation) {
    // Three reasons to ignore an ending: it belongs to an earlier activation, this activation has
    // already finished (clip end and guard can both arrive), or the run is over.
    if (activation != activation_ || finished_ == activation || ActivePeopleContainer() == nullptr) return;
    finished_ = activation;
    // If the clip ended by itself the guard is still pending; left alone, it would log an
    // animation that did not end.
    KillTween(loopGuard_);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = nullptr;
    if (house != nullptr && house->TryGetPerson(personId_, person)) {
        platform::TweenManager::KillAll(&person->transform());  // the turn to the camera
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
    // Endings still under way now carry an old number, so Finish drops them.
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
    // The id, not the person, is the key under which the run remembers who is paused.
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
        // The way to resume is stored with the pause. It captures the id and not the pointer,
        // because the person may have left the house by the time it is called; then it does
        // nothing.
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
        // Removing does not look at handObjectTypes: whatever the person holds is taken away, not
        // just the listed objects.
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
    // Activating the node again during a wait starts the wait afresh instead of leaving two timers
    // that would each complete it.
    KillTween(wait_);
    wait_ = platform::TweenManager::DelayedCall(delay, [this] {
        // The handle is dropped before Complete, because what Complete starts may lead back to
        // this node. Clearing afterwards would lose the handle of the new wait, and Reset could no
        // longer stop it.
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
    // Records the graph has prepared for the role are used as they are; only a role without any
    // gets a new stranger.
    std::shared_ptr<people::AllPersonData> records = container->GetPersonData(personType);
    if (!records) {
        // A visitor the graph gave no records: an ordinary stranger.
        records = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        // -1 stands for "no id yet". The real id exists only after AddNewPerson and is filled in
        // just below.
        container->AddPerson(personType, -1, records, true);
    }
    // The order matters: the store gives out the id, the role is tied to it, and then the house
    // brings the person in, so that the records and the role are there when the person appears.
    const int id = store->AddNewPerson(records);
    container->SetPersonIdFromContainer(personType, id);
    house->AddHousePerson(id, false);
    // Remembered so that Reset can send the visitor away. It is a list because the node may be
    // activated more than once in a run, each time with a new id.
    spawned_.push_back(id);
    people::Person* person = nullptr;
    // Whatever the newcomer has begun to do on entering is stopped, so that the scene's next nodes
    // find the person free.
    if (house->TryGetPerson(id, person))
        if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
            live->StopCurrentLiveAction();
    Complete(kOutputPort);
}

void SpawnNPCNode::Reset() {
    // A visitor the scene did not send away leaves with the run, before the run's people are saved.
    std::vector<int> spawned;
    // The list is emptied before the removals begin, so anything they set off finds no ids left to
    // remove twice. Visitors already sent away by RemoveNPCNode are harmless here, since
    // RemoveVisitor checks each place first.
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
    // Covers a role without a person (-1) as well as 0, so nothing is removed for an id that was
    // not given out.
    if (id <= 0) return;
    // Out of the house first: what listens to the removal still finds the person's records.
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        house != nullptr && house->IsPersonInHouse(id))
        house->RemoveHousePerson(id);
    if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
        store != nullptr && store->HasPersonId(id))
        store->RemovePersonData(id);
    // The role is cleared only if it still belongs to this id. If one role was given visitor 7 and
    // later visitor 8, removing 7 leaves the role with 8.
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
        // With spawnAsChild the effect is attached to the target; otherwise it gets no parent and
        // stays at the place worked out now, even if the target walks away.
        core::PoolObject* played = effects->PlayEffect(effectType, target->position() + offsetFromTarget,
                                                       spawnAsChild ? target : nullptr, true, 1);
        platform::GameObject* effect = played ? &played->gameObject() : nullptr;
        if (effect != nullptr) {
            // The offset was added in world axes and is not turned with the target; only the
            // effect's own rotation follows it.
            effect->transform().SetRotation(target->rotation());
            // One that plays until stopped is the run's to end (RemoveEffectNode, or the run's end).
            if (GraphActivePeopleContainer* container = ActivePeopleContainer();
                container != nullptr && effectPlayType == EffectPlayType::UntilStop)
                container->HoldEffect(effectType, played);
            if (effectPlayType == EffectPlayType::Duration) {
                // Switching the instance off hands it back to the manager.
                platform::WeakRef<platform::GameObject> alive(effect);
                // The node completes without waiting for this timer and keeps no handle to it. The
                // weak reference covers an effect that has been destroyed before the time is up.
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
    // The wait lasts for the `duration` field, not for the length of the sound: with a duration of
    // 2, a sound of 5 s is cut off after 2 s.
    wait_ = platform::TweenManager::DelayedCall(duration, [this] {
        wait_.reset();
        GraphActivePeopleContainer* run = ActivePeopleContainer();
        // If the run has ended, its sound is no longer this node's business and nothing is handed
        // on.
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
    // Stops whatever sound the run holds, whichever PlaySoundNode started it.
    if (GraphActivePeopleContainer* container = ActivePeopleContainer()) container->StopEventSound();
    Complete(kOutputPort);
}

bool PersonActionAnimationNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) &&
           Read(fields, "personAnimationType", personAnimationType, error) &&
           Read(fields, "loopAfterComplete", loopAfterComplete, error) &&
           Read(fields, "rotatePersonToCamera", rotatePersonToCamera, error);
}

void PersonActionAnimationNode::Activate() {
    const int activation = ++activationVersion_;
    // A guard left from an earlier activation is ended before loopGuard_ is overwritten, otherwise
    // it could no longer be reached.
    KillTween(loopGuard_);
    if (personAnimationType != people::PersonAnimationType::None && ActivePeopleContainer() == nullptr)
        return;  // reset: the run is over
    personId_ = RolePersonId(*this, personType);
    // The person's own action is left as it is: a graph holds it with PersonCurrentActionActivityNode.
    const bool started = PlayRoleAnimation(
        *this, personType, personAnimationType, loopGuard_,
        [this](people::Person& person, people::PersonAnimationController& animation) {
            if (rotatePersonToCamera) TurnToCamera(person, AnimationLength(animation, personAnimationType));
        },
        WhileAlive(lifetime_, [this, activation] { Finish(activation); }));
    // As in PersonAnimationNode: with no animation chosen or the person absent there is no ending
    // to wait for, so the node completes here.
    if (!started && finished_ != activation) {
        finished_ = activation;
        Complete(kOutputPort);
    }
}

void PersonActionAnimationNode::Finish(int activation) {
    // The clip's end and the guard both call this with the same number; the second call stops
    // here.
    if (finished_ == activation) return;
    finished_ = activation;
    // A newer activation, a reset or a disposal since: this animation's end hands nothing on.
    if (activation != activationVersion_ || ActivePeopleContainer() == nullptr) return;
    KillTween(loopGuard_);
    people::Person* person = nullptr;
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    const bool present = house != nullptr && house->TryGetPerson(personId_, person);
    // A turn that is still running is cut off only if this node started it.
    if (present && rotatePersonToCamera) platform::TweenManager::KillAll(&person->transform());
    // Played once more without an end callback: the node is done with it, and the repeat runs
    // alongside the following nodes.
    if (present && loopAfterComplete)
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
            animation->PlayAnimation(personAnimationType, 0.25f);
    Complete(kOutputPort);
}

void PersonActionAnimationNode::Reset() {
    ++activationVersion_;
    KillTween(loopGuard_);
    people::Person* person = nullptr;
    // Also ends a turn still in progress, so that it does not go on after the run. Forgetting the
    // id afterwards means a later Reset no longer touches that person.
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        house != nullptr && house->TryGetPerson(personId_, person))
        platform::TweenManager::KillAll(&person->transform());
    personId_ = -1;
    BaseNode::Reset();
}

void PersonActionAnimationNode::Dispose() {
    ++activationVersion_;
    KillTween(loopGuard_);
    BaseNode::Dispose();
}

bool PeopleGroupActionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    // Loading again replaces the list instead of adding to it.
    peopleData.clear();
    if (auto it = fields.find("peopleData"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "field \"peopleData\" must be a list";
            return false;
        }
        for (const nlohmann::json& entry : *it) {
            PersonData data;
            if (!entry.is_object() || !Read(entry, "personType", data.personType, error) ||
                !Read(entry, "personAnimationType", data.personAnimationType, error)) {
                // Read has already set a message when a field was at fault; this text is for an
                // entry that is not an object at all.
                if (error.empty()) error = "an entry of \"peopleData\" is not a person and an animation";
                return false;
            }
            peopleData.push_back(data);
        }
    }
    return Read(fields, "hasCustomDistance", hasCustomDistance, error) &&
           Read(fields, "customDistance", customDistance, error);
}

void PeopleGroupActionNode::Activate() {
    const int activation = ++activation_;
    KillTween(timer_);
    if (peopleData.empty()) {
        isCompleted_ = true;
        Complete(kOutputPort);
        return;
    }
    // Finish and OnAnimationEnded do nothing while isCompleted_ is set, so it has to be cleared
    // before the first animation is started.
    isCompleted_ = false;
    completedAnimationsCount_ = 0;
    activePeople_.clear();

    // The meeting point set whose first point is nearest to where the listed people stand.
    platform::Vector3 mean;
    for (const PersonData& data : peopleData)
        if (people::Person* person = RoleHousePerson(*this, data.personType))
            mean += person->transform().position();
    mean = mean * (1.0f / static_cast<float>(peopleData.size()));
    const std::vector<std::vector<platform::Transform*>> sets = HouseStagePoints::CommunicationPointSets();
    const std::vector<platform::Transform*>* points = nullptr;
    float nearest = 0;
    for (const std::vector<platform::Transform*>& set : sets) {
        if (set.empty() || set.front() == nullptr) continue;
        // The first point stands for its whole set. For a group around x = 4, a set starting at x
        // = 6 (distance 2) is chosen over one starting at x = 0 (distance 4); on a tie the earlier
        // set stays.
        const float distance = platform::Vector3::Distance(set.front()->position(), mean);
        if (points == nullptr || distance < nearest) {
            points = &set;
            nearest = distance;
        }
    }
    platform::Vector3 centre;
    int counted = 0;
    if (points != nullptr)
        for (platform::Transform* point : *points)
            if (point != nullptr) {
                centre += point->position();
                ++counted;
            }
    // Without usable points the centre stays at its default, and the division by zero is avoided.
    // In that case the people are not moved either.
    if (counted > 0) centre = centre * (1.0f / static_cast<float>(counted));
    // The camera glides to the middle of the chosen set and is then left free, until Finish makes
    // it follow the active person again.
    if (ui::FollowCameraHandler* camera = FollowCamera(); camera != nullptr && points != nullptr)
        camera->FollowTarget(centre, true, 0.5f, [] {
            if (ui::FreeCameraHandler* free = FreeCamera()) free->ActivateFreeCamera();
        });

    float longest = 0;
    const std::string graphName = graph() != nullptr ? graph()->name() : std::string();
    for (std::size_t i = 0; i < peopleData.size(); ++i) {
        const PersonData& data = peopleData[i];
        people::Person* person = RoleHousePerson(*this, data.personType);
        if (person == nullptr) {
            platform::Log::Error("Person not found in " + graphName);
            // An absent person counts as already done. With three listed and one absent, the two
            // remaining endings bring the count to 3; if all are absent, the timer ends the node
            // after 0 + 1 = 1 s.
            ++completedAnimationsCount_;
            continue;
        }
        const int id = RolePersonId(*this, data.personType);
        // Noted before the pause and before the early return below, so that Finish lets this
        // person's action continue in either case.
        activePeople_.push_back(id);
        if (auto* live = person->GetPersonController<people::PersonLiveActionController>();
            live != nullptr && live->CurrentAction().Value() != nullptr)
            live->PauseCurrentAction();
        // People beyond the number of points in the set play their animation where they stand.
        platform::Transform* point = points != nullptr && i < points->size() ? (*points)[i] : nullptr;
        if (point != nullptr) {
            platform::Vector3 at = point->position();
            if (hasCustomDistance) {
                const platform::Vector3 away = at - centre;
                // For points at x = 0 and x = 2 the centre is 1; a customDistance of 0.5 moves the
                // places to 0.5 and 1.5. A point lying on the centre has no direction to move in,
                // so the person is put on the centre itself.
                at = away.Magnitude() > 1e-5f ? centre + away.Normalized() * customDistance : centre;
            }
            // With a movement controller the jump goes through it, so that it knows of the new
            // place; the transform is set directly only when there is none.
            if (auto* movement = person->GetPersonController<people::PersonMovementController>())
                movement->Teleport(at, point->rotation());
            else
                person->transform().SetPositionAndRotation(at, point->rotation());
        }
        auto* animation = person->GetPersonController<people::PersonAnimationController>();
        if (animation == nullptr || animation->GetAnimationInfo(data.personAnimationType) == nullptr) {
            platform::Log::Error("no animation info in " + graphName);
            // One person without the animation ends the whole group scene. Finish releases those
            // already paused and completes the node, so the rest of the list is not touched.
            Finish(activation);
            return;
        }
        longest = std::max(longest, AnimationLength(*animation, data.personAnimationType));
        animation->PlayAnimation(data.personAnimationType, 0.25f,
                                 WhileAlive(lifetime_, [this, activation] { OnAnimationEnded(activation); }));
        // PlayAnimation may call back before it returns, and that can finish or restart the node.
        // Going on would pause more people with nobody left to release them, and set a timer for a
        // finished scene.
        if (isCompleted_ || activation != activation_) return;  // an animation that ended at once
    }
    // At the latest a second after the longest animation, whatever has ended by then.
    timer_ = platform::TweenManager::DelayedCall(longest + 1, [this, activation] { Finish(activation); });
}

void PeopleGroupActionNode::OnAnimationEnded(int activation) {
    if (activation != activation_ || isCompleted_) return;
    // Compared with the full list, which fits because absent people were counted in Activate.
    if (++completedAnimationsCount_ >= static_cast<int>(peopleData.size())) Finish(activation);
}

void PeopleGroupActionNode::Finish(int activation) {
    if (activation != activation_ || isCompleted_) return;
    // Set before anything else here, so that an ending arriving while people are released or the
    // camera is moved does not run this again.
    isCompleted_ = true;
    KillTween(timer_);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    for (int id : activePeople_) {
        people::Person* person = nullptr;
        if (house != nullptr && house->TryGetPerson(id, person))
            if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
                live->TrySimulateActionAfterPause();
    }
    // People and camera are given back even when the run is over; only the step to the next node
    // depends on the run.
    if (people::Person* active = RoleHousePerson(*this, PersonType::ActivePerson))
        if (ui::FollowCameraHandler* camera = FollowCamera())
            camera->FollowTarget(active->transform(), false);
    if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
}

void PeopleGroupActionNode::Reset() {
    ++activation_;
    KillTween(timer_);
    BaseNode::Reset();
}

void PeopleGroupActionNode::Dispose() {
    ++activation_;
    KillTween(timer_);
    BaseNode::Dispose();
}

bool RemoveEffectNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "effectType", effectType, error);
}

void RemoveEffectNode::Activate() {
    // Ends an effect that SpawnEffectNode left with the run to play until stopped. It is found by
    // its type, so the two nodes must name the same one.
    if (GraphActivePeopleContainer* container = ActivePeopleContainer()) container->RemoveEffect(effectType);
    Complete(kOutputPort);
}

bool SetDoorColliderNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "targetDoors", targetDoors, error) &&
           Read(fields, "ignoreMissing", ignoreMissing, error) && Read(fields, "action", action, error) &&
           Read(fields, "forceCloseOnDisable", forceCloseOnDisable, error);
}

void SetDoorColliderNode::Activate() {
    const std::string prefix = "[SetDoorCollidersByIdNode] '" + id() + "': ";
    if (targetDoors.empty()) {
        if (!ignoreMissing) platform::Log::Warning(prefix + "targetDoors is empty.");
        Complete(kOutputPort);
        return;
    }
    // A set, so that a door named twice counts once: House1, House1 and None give one wanted door.
    // Otherwise the comparison of sizes below would report a missing door that was found.
    std::set<DoorId> wanted;
    for (DoorId door : targetDoors)
        if (door != DoorId::None) wanted.insert(door);
    if (wanted.empty()) {
        if (!ignoreMissing) platform::Log::Warning(prefix + "only Door.DoorId.None passed.");
        Complete(kOutputPort);
        return;
    }
    std::set<DoorId> found;
    // Doors sharing an id are all switched, while `found` counts that id once.
    for (IStageDoor* door : HouseStageObjects::Doors()) {
        if (door == nullptr || wanted.count(door->Id()) == 0) continue;
        found.insert(door->Id());
        // Toggle is decided for each door by its own state: of two doors, one on and one off, the
        // first goes off and the second on.
        const bool enable =
            action == Action::Enable || (action == Action::Toggle && !door->IsSensorEnabled());
        door->SetSensorEnabled(enable, enable || forceCloseOnDisable);
    }
    if (!ignoreMissing && found.size() < wanted.size()) {
        std::string missing;
        // Listed in the order of the ids, not in the order the graph named them, for example
        // "House2, House4".
        for (DoorId door : wanted)
            if (found.count(door) == 0)
                missing += (missing.empty() ? "" : ", ") + std::string(EnumName(door));
        platform::Log::Warning(prefix + "no doors found in scene for ids: " + missing);
    }
    Complete(kOutputPort);
}

bool CustomActionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "customActionType", customActionType, error) &&
           Read(fields, "peopleTypes", peopleTypes, error);
}

void CustomActionNode::Activate() {
    IStageCustomAction* action = HouseStageObjects::GetCustomAction(customActionType);
    if (action == nullptr) {
        // The house has no such piece: the scene goes on without it.
        WarnNoSetPiece(customActionType);
        Complete(kOutputPort);
        return;
    }
    // People who are absent are left out and the others move up: with the second of three roles
    // missing, the piece gets two people and the third role comes second.
    std::vector<people::Person*> people;
    for (PersonType type : peopleTypes)
        if (people::Person* person = RoleHousePerson(*this, type)) people.push_back(person);
    Play(*action, std::move(people));
}

void CustomActionNode::Play(IStageCustomAction& action, std::vector<people::Person*> people) {
    // Taken before the piece starts, because the piece may end inside Initialize and its ending
    // has to match the current number.
    const int activation = ++activation_;
    // For the same reason the camera is freed first: a piece that ends at once makes the camera
    // follow the active person, and freeing it afterwards would undo that.
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->ActivateFreeCamera();
    action.Initialize(std::move(people), WhileAlive(lifetime_, [this, activation] {
                          // An ending after Reset or Dispose, or after the run is over, changes
                          // neither the camera nor the graph.
                          if (activation != activation_ || ActivePeopleContainer() == nullptr) return;
                          if (people::Person* active = RoleHousePerson(*this, PersonType::ActivePerson))
                              if (ui::FollowCameraHandler* camera = FollowCamera())
                                  camera->FollowTarget(active->transform(), false);
                          Complete(kOutputPort);
                      }));
}

void CustomActionNode::Reset() {
    // The piece itself is not stopped; raising the number only makes its ending count for nothing.
    ++activation_;
    BaseNode::Reset();
}

void CustomActionNode::Dispose() {
    ++activation_;
    BaseNode::Dispose();
}

bool CarCustomActionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "isCarComing", isCarComing, error);
}

void CarCustomActionNode::Activate() {
    IStageCustomAction* action = HouseStageObjects::GetCustomAction(CustomActionType::Car);
    // A source may hand back a piece of another kind; it is refused, since the direction set below
    // is meant for the car.
    if (action == nullptr || action->Type() != CustomActionType::Car) {
        platform::Log::Error("unknown type");
        Complete(kOutputPort);
        return;
    }
    // The direction must be known before Play, which starts the piece at once. The car takes no
    // people, hence the empty list.
    action->SetIsComing(isCarComing);
    Play(*action, {});
}

}  // namespace hw::events
