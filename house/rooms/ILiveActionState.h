#pragma once

namespace hw::house {

// A live action on an interactive spot, as the highlight sees it: the people's actions implement it so
// the house can tell a spot nobody uses or walks to from a busy one.
class ILiveActionState {
  public:
    virtual ~ILiveActionState() = default;
    // Nobody performs the action or is on the way to it.
    virtual bool IsIdle() const = 0;
};

}  // namespace hw::house
