/*
 * Drives the house's movable pieces from an event: door sensors, and staged actions such as the
 * car. The door node does its work and completes within Activate. The action nodes meet in Play,
 * which frees the camera, starts the piece and completes when the piece reports its end. A counter
 * raised on each start, Reset and Dispose tells a current ending from an outdated one.
 */
#include "events/nodes/SetPieceNodes.h"

#include <set>
#include <string>
#include <utility>

#include "events/nodes/NodeFields.h"
#include "events/nodes/StagingSupport.h"
#include "people/person/Person.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events {

using node_fields::Read;
using namespace staging;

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
    // A set drops duplicates, and None is left out, so its size is the number of distinct doors
    // asked for. The list A, A, None, B gives 2, which the check for missing doors compares with
    // the ids found.
    std::set<DoorId> wanted;
    for (DoorId door : targetDoors)
        if (door != DoorId::None) wanted.insert(door);
    if (wanted.empty()) {
        if (!ignoreMissing) platform::Log::Warning(prefix + "only Door.DoorId.None passed.");
        Complete(kOutputPort);
        return;
    }
    std::set<DoorId> found;
    for (IStageDoor* door : HouseStageObjects::Doors()) {
        if (door == nullptr || wanted.count(door->Id()) == 0) continue;
        found.insert(door->Id());
        // Toggle is decided door by door from its own sensor, so two doors with the same id but
        // different states swap them. Any action other than Enable or Toggle disables.
        const bool enable =
            action == Action::Enable || (action == Action::Toggle && !door->IsSensorEnabled());
        // The second argument is true whenever the sensor is enabled; on disabling it follows
        // forceCloseOnDisable.
        door->SetSensorEnabled(enable, enable || forceCloseOnDisable);
    }
    // Both sets hold ids and not doors, so two doors sharing one id count once and cannot hide
    // another id that is missing. Missing doors are just reported; the node completes either way.
    if (!ignoreMissing && found.size() < wanted.size()) {
        std::string missing;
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
    std::vector<people::Person*> people;
    // A role without a person in the house is skipped, so the action may get fewer people than
    // were listed, or none.
    for (PersonType type : peopleTypes)
        if (people::Person* person = RoleHousePerson(*this, type)) people.push_back(person);
    Play(*action, std::move(people));
}

void CustomActionNode::Play(IStageCustomAction& action, std::vector<people::Person*> people) {
    // The callback keeps this number. If the node starts as 1 and is then reset, the counter is 2,
    // and the ending of the first action no longer matches and is ignored.
    const int activation = ++activation_;
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->ActivateFreeCamera();
    action.Initialize(std::move(people), WhileAlive(lifetime_, [this, activation] {
                          if (activation != activation_ || ActivePeopleContainer() == nullptr) return;
                          // The camera goes back to the active person before the node completes,
                          // so a later node that moves the camera has the last word. Without that
                          // person the camera is left as it is and the event still goes on.
                          if (people::Person* active = RoleHousePerson(*this, PersonType::ActivePerson))
                              if (ui::FollowCameraHandler* camera = FollowCamera())
                                  camera->FollowTarget(active->transform(), false);
                          Complete(kOutputPort);
                      }));
}

void CustomActionNode::Reset() {
    // Raised before the base class resets, so an ending that arrives during the reset is already
    // outdated.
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
    if (action == nullptr || action->Type() != CustomActionType::Car) {
        platform::Log::Error("unknown type");
        Complete(kOutputPort);
        return;
    }
    // The direction is set before Play, because Play starts the action. The car takes no people,
    // hence the empty list.
    action->SetIsComing(isCarComing);
    Play(*action, {});
}

}  // namespace hw::events
