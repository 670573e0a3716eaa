#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "tutorials/feature/FeatureTutorials.h"

namespace hw::work {
class IRentIncomeContainer;
class LocationsPopupController;
}  // namespace hw::work

namespace hw::tutorials {

// The locations button, and once the player has pressed it, the first house's point in the locations
// popup: the first house's rent is started then (full at once, when it has none yet), so the card the
// hand shows has rent to collect.
class TutorialLocations final : public TableFeatureTutorial<kLocations> {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController, core::IGraphActivity,
                                  services::RewardVideoController, work::LocationsPopupController,
                                  work::IRentIncomeContainer>;
    TutorialLocations(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                      std::shared_ptr<core::IGraphActivity> graphs,
                      std::shared_ptr<services::RewardVideoController> rewardVideo,
                      std::shared_ptr<work::LocationsPopupController> locations,
                      std::shared_ptr<work::IRentIncomeContainer> rent);
    ~TutorialLocations() override;

    // Whether the hand points at the first house's point now.
    bool IsPointShown() const { return pointHint_.HoldsTheHand(); }

  protected:
    void OnHintPressed() override;

  private:
    void StartFirstHouseRent();

    std::shared_ptr<work::LocationsPopupController> locations_;
    std::shared_ptr<work::IRentIncomeContainer> rent_;
    HandHint pointHint_;
    platform::Disposable closeWatch_;
    bool popupSeen_ = false;
};

}  // namespace hw::tutorials
