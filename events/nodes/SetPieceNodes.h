#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/nodes/HouseStage.h"

// The nodes of the house's doors and set pieces.
namespace hw::events {

// Switches the sensors of the current house's doors named in targetDoors (action 0 on, 1 off, 2 toggle;
// forceCloseOnDisable: switching one off shuts it). ignoreMissing false: doors not found are warned about.
// Ends at once. Ports: "input" -> "output".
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

// Plays one of the house's set pieces (customActionType: 1 the wedding, 2 the birth, 4 the new house)
// with the people of the listed roles (peopleTypes), the camera free meanwhile; ends when the piece does,
// the camera then following the active person. A house without the piece goes on at once (warned).
// Ports: "input" -> "output".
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

// The car's set piece: the car arrives at the house (isCarComing) or drives off; ends when it has.
// Ports: "input" -> "output".
class CarCustomActionNode : public CustomActionNode {
  public:
    bool isCarComing = false;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
