#pragma once

namespace hw::events {

// A node that tests something when activated and completes through "goodOutput" (CanProcess true) or
// "badOutput". Wired to the start node's "conditionsOutput", it decides whether a graph can be played.
class IConditionNode {
  public:
    virtual ~IConditionNode() = default;
    virtual bool CanProcess() const = 0;
};

}  // namespace hw::events
