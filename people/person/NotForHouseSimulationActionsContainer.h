#pragma once

#include <vector>

namespace hw::people {

class BaseLiveAction;

// The live actions of the house that people never take up on their own (the player may still order
// them). One per house scene; Instance() is the one of the scene that is loaded, or nullptr.
class NotForHouseSimulationActionsContainer {
  public:
    NotForHouseSimulationActionsContainer() { instance_ = this; }
    ~NotForHouseSimulationActionsContainer() {
        if (instance_ == this) instance_ = nullptr;
    }
    NotForHouseSimulationActionsContainer(const NotForHouseSimulationActionsContainer&) = delete;
    NotForHouseSimulationActionsContainer& operator=(const NotForHouseSimulationActionsContainer&) = delete;

    static NotForHouseSimulationActionsContainer* Instance() { return instance_; }

    void AddLiveAction(const BaseLiveAction* action);
    void RemoveLiveAction(const BaseLiveAction* action);
    bool HasAction(const BaseLiveAction* action) const;

  private:
    static inline NotForHouseSimulationActionsContainer* instance_ = nullptr;
    std::vector<const BaseLiveAction*> actions_;
};

}  // namespace hw::people
