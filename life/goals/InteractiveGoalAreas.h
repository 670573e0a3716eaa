#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Inject.h"
#include "progression/goals/IInteractiveGoalAreas.h"
#include "progression/goals/IInteractiveGoalFocus.h"

namespace hw::house {
class AreasController;
class HousesContainer;
}  // namespace hw::house

namespace hw::people {
class BaseLiveAction;
}

namespace hw::life {

// Answers for the house shown: the areas whose furniture offers an action, in the house's area order, and
// the camera's focus on the piece that offers one.
class InteractiveGoalAreas final : public progression::IInteractiveGoalAreas,
                                   public progression::IInteractiveGoalFocus {
  public:
    using Inject = platform::Deps<house::HousesContainer>;
    explicit InteractiveGoalAreas(std::shared_ptr<house::HousesContainer> houses)
        : houses_(std::move(houses)) {}

    core::AreaType AreaOfAction(std::int32_t actionType) const override;
    bool IsAreaFullUnlocked(core::AreaType area) const override;
    std::optional<int> PlacesAfterNextToUnlock(core::AreaType area) const override;
    std::optional<platform::Vector3> PositionOfAction(std::int32_t actionType) const override;
    bool FocusOnRoomObjectAction(std::int32_t actionType) override;
    std::string ActionTypeName(std::int32_t actionType) const override;

    // The action of that type a piece of the house shown offers now: the rooms bought last first, the
    // pieces in their room's order, skipping the spots that take no interaction; nullptr when none does.
    people::BaseLiveAction* GetRoomObjectAction(std::int32_t actionType) const;

  private:
    house::AreasController* Areas() const;

    std::shared_ptr<house::HousesContainer> houses_;
};

}  // namespace hw::life
