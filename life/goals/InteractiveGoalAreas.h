#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "progression/goals/IInteractiveGoalAreas.h"

namespace hw::house {
class AreasController;
class HousesContainer;
}  // namespace hw::house

namespace hw::life {

// Answers for the house shown: the areas whose furniture offers an action, in the house's area order.
class InteractiveGoalAreas final : public progression::IInteractiveGoalAreas {
  public:
    using Inject = platform::Deps<house::HousesContainer>;
    explicit InteractiveGoalAreas(std::shared_ptr<house::HousesContainer> houses)
        : houses_(std::move(houses)) {}

    core::AreaType AreaOfAction(std::int32_t actionType) const override;
    bool IsAreaFullUnlocked(core::AreaType area) const override;
    std::optional<int> PlacesAfterNextToUnlock(core::AreaType area) const override;
    std::optional<platform::Vector3> PositionOfAction(std::int32_t actionType) const override;

  private:
    house::AreasController* Areas() const;

    std::shared_ptr<house::HousesContainer> houses_;
};

}  // namespace hw::life
