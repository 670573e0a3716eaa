#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundData.h"
#include "core/effects/EffectType.h"
#include "core/model/CustomActionType.h"
#include "core/model/PetType.h"
#include "events/nodes/NodePeople.h"
#include "people/person/HandObjectType.h"
#include "people/person/PersonAnimationType.h"
#include "people/types/NPCModelType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace hw::platform {
class Transform;
}
namespace hw::people {
class Person;
}

// The nodes that stage an event in the house: the camera, walks, animations, group scenes, a person's own
// action held or let go, waits, visitors who come for one scene, effects, the event sound, the doors'
// sensors and the house's set pieces.
namespace hw::events {

// Where a staging node points: a person of the run, one of the house's action points or a pet.
struct NodeTargetSelector {
    enum class NodeTargetType : std::int32_t { None = 0, Person = 1, Point = 2, Pet = 3 };
    NodeTargetType nodeTargetType = NodeTargetType::None;
    PersonType targetPersonType = PersonType::ActivePerson;
    int targetPointId = 0;
    core::PetType targetPetType = core::PetType::None;

    bool Load(const nlohmann::json& fields, std::string& error);
    // Null when there is nothing to point at (logged for a point out of range).
    platform::Transform* GetTargetTransform(const BaseNode& node) const;
};

// The action points of the current house, in the house's order, and its sets of meeting points for group
// scenes; set by the composition root (the house folder lies above this one). Empty without a house.
class HouseStagePoints {
  public:
    using Source = std::function<std::vector<platform::Transform*>()>;
    using SetsSource = std::function<std::vector<std::vector<platform::Transform*>>()>;
    static void SetSource(Source source);
    static std::vector<platform::Transform*> ActionPoints();
    static void SetCommunicationSource(SetsSource source);
    static std::vector<std::vector<platform::Transform*>> CommunicationPointSets();
};

// The doors of the houses, by the house they belong to.
enum class DoorId : std::int32_t { None = 0, House1 = 1, House2 = 2, House3 = 3, House4 = 4, House5 = 5 };
std::string_view EnumName(DoorId value);

// A door of the current house whose sensor (it opens when someone walks up to it) a scene can switch.
class IStageDoor {
  public:
    virtual ~IStageDoor() = default;
    virtual DoorId Id() const = 0;
    virtual bool IsSensorEnabled() const = 0;
    // Off with forceCloseOnDisable shuts an open door.
    virtual void SetSensorEnabled(bool enable, bool forceCloseOnDisable) = 0;
};

// The house's staged set pieces, started by a scene and ended by themselves.
using CustomActionType = core::CustomActionType;

class IStageCustomAction {
  public:
    virtual ~IStageCustomAction() = default;
    virtual CustomActionType Type() const = 0;
    // Pauses the people's own actions, plays the piece, resumes them and calls onEnd.
    virtual void Initialize(std::vector<people::Person*> people, std::function<void()> onEnd) = 0;
    // The car's piece only: whether the car drives in (true) or away.
    virtual void SetIsComing(bool isComing) { (void)isComing; }
};

// The doors and set pieces of the current house, set by the composition root (they live in the house
// above this folder); none without a house. Without a set-piece source the house's published staged
// scenes (core::ICustomActions) play the pieces.
class HouseStageObjects {
  public:
    using DoorsSource = std::function<std::vector<IStageDoor*>()>;
    using CustomActionSource = std::function<IStageCustomAction*(CustomActionType)>;
    static void SetDoorsSource(DoorsSource source);
    static std::vector<IStageDoor*> Doors();
    static void SetCustomActionSource(CustomActionSource source);
    static IStageCustomAction* GetCustomAction(CustomActionType type);
};

// The house person a role names, or null when the role is unbound or the person is not in the house.
people::Person* RoleHousePerson(const BaseNode& node, PersonType type);

class FollowCameraNode : public BaseNode {
  public:
    NodeTargetSelector nodeTargetSelector;
    float followZoom = 0;
    bool followToPosition = true;
    platform::Vector2 followOffset;
    float followDuration = 0;
    bool resetAfterComplete = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    void StopListening();
    void Finish();
    std::uint64_t interruptListener_ = 0;
    bool listening_ = false;
};

class FreeCameraNode : public BaseNode {
  public:
    bool isFreeCameraActive = false;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

class MovePersonNode : public BaseNode {
  public:
    enum class CutSceneMovementType : std::int32_t {
        Default = 0,
        DefaultAllowTeleport = 1,
        ForceTeleport = 2,
        Custom = 3
    };
    PersonType personType = PersonType::ActivePerson;
    CutSceneMovementType cutSceneMovementType = CutSceneMovementType::Default;
    float moveSpeed = 0;
    people::PersonAnimationType moveAnimationType = people::PersonAnimationType::None;
    int movePointId = 0;
    std::string selectedName;  // the action point walked to, by its object name

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;

  private:
    int activation_ = 0;  // an arrival from before a reset hands nothing on
};

class PersonAnimationNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    people::PersonAnimationType personAnimationType = people::PersonAnimationType::None;
    bool resetToIdleOnComplete = true;
    bool followTargetOnComplete = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;

  private:
    void Finish(int activation);
    int activation_ = 0;
    int finished_ = 0;  // the activation that has already handed on
    int personId_ = -1;
    platform::TweenPtr loopGuard_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// Holds or lets go of a person's own house action for the rest of the run.
// Plays a person's animation and leaves the person's own action alone (a graph pauses it where needed);
// with loopAfterComplete the pose is held once the animation has ended. Only the latest activation hands
// on.
class PersonActionAnimationNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    people::PersonAnimationType personAnimationType = people::PersonAnimationType::None;
    bool loopAfterComplete = false;
    bool rotatePersonToCamera = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    void Finish(int activation);
    int activationVersion_ = 0;
    int finished_ = 0;  // the activation that has already ended
    int personId_ = -1;
    platform::TweenPtr loopGuard_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// A group scene: the listed people take the places of the house's meeting point set nearest to them, play
// their animations together and hand on when the last has ended, or at the latest a second after the
// longest.
class PeopleGroupActionNode : public BaseNode {
  public:
    struct PersonData {
        PersonType personType = PersonType::ActivePerson;
        people::PersonAnimationType personAnimationType = people::PersonAnimationType::None;
    };
    std::vector<PersonData> peopleData;
    bool hasCustomDistance = false;
    float customDistance = 0;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    void OnAnimationEnded(int activation);
    void Finish(int activation);
    int activation_ = 0;
    std::vector<int> activePeople_;
    int completedAnimationsCount_ = 0;
    bool isCompleted_ = true;
    platform::TweenPtr timer_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

class PersonCurrentActionActivityNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool pause = false;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Puts the listed objects in a person's hands, or empties them.
class PersonHandObjectNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool isSet = false;
    std::vector<people::HandObjectType> handObjectTypes;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

class WaitDelayNode : public BaseNode {
  public:
    float delay = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    platform::TweenPtr wait_;
};

// A visitor for one scene: the role's records become a person of the house until the scene removes it,
// or the run ends.
class SpawnNPCNode : public BaseNode {
  public:
    PersonType personType = PersonType::GeneratedPerson1;
    people::NPCModelType npcModelType = people::NPCModelType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;

  private:
    std::vector<int> spawned_;  // still in the house, for the run's end
    friend class RemoveNPCNode;
};

class RemoveNPCNode : public BaseNode {
  public:
    PersonType personType = PersonType::GeneratedPerson1;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    // Takes a visitor out of the house and the store, and unbinds the role that named it.
    static void RemoveVisitor(GraphActivePeopleContainer* container, PersonType type, int id);
};

// Plays a pooled effect at a target; with the Duration play type it is handed back after that time, with
// UntilStop the run holds it until a RemoveEffectNode (or the run's end) ends it.
class SpawnEffectNode : public BaseNode {
  public:
    enum class EffectPlayType : std::int32_t { Default = 0, CustomCount = 1, Duration = 2, UntilStop = 3 };
    EffectPlayType effectPlayType = EffectPlayType::Default;
    float effectPlayDuration = 0;
    int effectPlayCount = 0;
    core::EffectType effectType = core::EffectType::None;
    NodeTargetSelector nodeTargetSelector;
    platform::Vector3 offsetFromTarget;
    bool spawnAsChild = false;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// The event's sound, at a target or without an owner; it replaces the run's last event sound. With
// waitForCompletion the node hands on after `duration`, stopping whatever event sound plays then.
class PlaySoundNode : public BaseNode {
  public:
    NodeTargetSelector nodeTargetSelector;
    core::SoundData soundData;
    float duration = 0;
    bool waitForCompletion = false;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    platform::TweenPtr wait_;
};

class StopSoundNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Ends the effect of the kind that the run holds (one spawned to play until stopped).
class RemoveEffectNode : public BaseNode {
  public:
    core::EffectType effectType = core::EffectType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Switches the sensors of the current house's doors named in targetDoors.
class SetDoorColliderNode : public BaseNode {
  public:
    enum class Action : std::int32_t { Enable = 0, Disable = 1, Toggle = 2 };
    std::vector<DoorId> targetDoors;
    bool ignoreMissing = true;
    Action action = Action::Enable;
    bool forceCloseOnDisable = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Plays one of the house's set pieces with the people of the listed roles; hands on when it ends.
class CustomActionNode : public BaseNode {
  public:
    CustomActionType customActionType = CustomActionType::None;
    std::vector<PersonType> peopleTypes;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  protected:
    // The camera is free while the piece plays; afterwards it follows the run's person again.
    void Play(IStageCustomAction& action, std::vector<people::Person*> people);

  private:
    int activation_ = 0;  // a piece that ends after a reset hands nothing on
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// The car arriving at the house (isCarComing) or driving off.
class CarCustomActionNode : public CustomActionNode {
  public:
    bool isCarComing = false;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
