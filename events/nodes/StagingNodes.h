#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundData.h"
#include "core/effects/EffectType.h"
#include "events/nodes/NodePeople.h"
#include "people/person/HandObjectType.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace hw::platform {
class Transform;
}
namespace hw::people {
class Person;
}

// The nodes that stage an event in the house: the camera, walks, animations, a person's own action held
// or let go, waits and visitors who come for one scene.
namespace hw::events {

// Where a staging node points: a person of the run or one of the house's action points.
struct NodeTargetSelector {
    enum class NodeTargetType : std::int32_t { None = 0, Person = 1, Point = 2, Pet = 3 };
    NodeTargetType nodeTargetType = NodeTargetType::None;
    PersonType targetPersonType = PersonType::ActivePerson;
    int targetPointId = 0;

    bool Load(const nlohmann::json& fields, std::string& error);
    // Null when there is nothing to point at (logged for a point out of range).
    platform::Transform* GetTargetTransform(const BaseNode& node) const;
};

// The action points of the current house, in the house's order; set by the composition root (the house
// folder lies above this one). Empty without a house.
class HouseStagePoints {
  public:
    using Source = std::function<std::vector<platform::Transform*>()>;
    static void SetSource(Source source);
    static std::vector<platform::Transform*> ActionPoints();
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
};

// Holds or lets go of a person's own house action for the rest of the run.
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
    int npcModelType = 0;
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

// Plays a pooled effect at a target; with the Duration play type it is handed back after that time.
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

}  // namespace hw::events
