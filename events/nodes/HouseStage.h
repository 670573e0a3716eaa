#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/model/CustomActionType.h"
#include "core/model/PetType.h"
#include "events/nodes/NodePeople.h"

namespace hw::platform {
class Transform;
}
namespace hw::people {
class Person;
}

// What the staging nodes find in the current house: its action and meeting points, its doors and set
// pieces (set by the composition root, the house lying above this folder), and the targets a node points
// at.
namespace hw::events {

// Where a staging node points: nodeTargetType 1 a person of the run (targetPersonType, a role), 2 one of
// the house's action points (targetPointId, its index in the house's order), 3 a pet (targetPetType);
// 0 nothing.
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

}  // namespace hw::events
