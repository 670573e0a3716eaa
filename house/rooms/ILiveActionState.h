#pragma once

namespace hw::house {

// Whoever performs a live action, as the house sees them: a room that takes a piece of furniture away
// sends its users back to their own life in the house.
class ILiveActionUser {
  public:
    virtual ~ILiveActionUser() = default;
    virtual void StopCurrentLiveAction() = 0;
    virtual void SimulateHouseActions() = 0;
};

// A live action on an interactive spot, as the house sees it: the people's actions implement it so the
// house can tell a spot nobody uses or walks to from a busy one, and who uses it.
class ILiveActionState {
  public:
    virtual ~ILiveActionState() = default;
    // Nobody performs the action or is on the way to it.
    virtual bool IsIdle() const = 0;
    // The one performing it; nullptr for nobody.
    virtual ILiveActionUser* ActiveUser() const { return nullptr; }
};

}  // namespace hw::house
