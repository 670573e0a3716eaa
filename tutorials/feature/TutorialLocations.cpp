/*
 * Adds a second hand to the locations tutorial, for use once the player has pressed the hinted
 * button. The press sets up a finder that returns null until the popup is open, then starts the
 * first house's rent and returns the point to show. A subscription to the popup manager takes the
 * hand away when no popup is open any more.
 */
#include "tutorials/feature/TutorialLocations.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "platform/engine/GameObject.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"
#include "work/locations/LocationsPointView.h"
#include "work/locations/LocationsPopup.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::tutorials {

TutorialLocations::TutorialLocations(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                     std::shared_ptr<core::IGraphActivity> graphs,
                                     std::shared_ptr<services::RewardVideoController> rewardVideo,
                                     std::shared_ptr<work::LocationsPopupController> locations,
                                     std::shared_ptr<work::IRentIncomeContainer> rent)
    : TableFeatureTutorial(std::move(trophyRoad), std::move(graphs), std::move(rewardVideo)),
      locations_(std::move(locations)),
      rent_(std::move(rent)) {}

TutorialLocations::~TutorialLocations() {
    // closeWatch_ captures this and must not outlive it.
    closeWatch_.Dispose();
}

void TutorialLocations::OnHintPressed() {
    if (!locations_) return;
    // The popup opens a moment after the press; the hand waits for its first point, and goes with the
    // popup.
    std::shared_ptr<work::LocationsPopupController> locations = locations_;
    pointHint_.ShowFound(
        Name(), "the first house's point",
        [this, locations]() -> platform::GameObject* {
            work::LocationsPopup* popup = locations->Popup();
            if (!popup || !popup->gameObject().activeInHierarchy()) return nullptr;
            StartFirstHouseRent();
            work::LocationsPointView* point = locations->TutorialLocationsPointView();
            return point ? &point->gameObject() : nullptr;
        },
        nullptr);
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        closeWatch_ = popups->HasActivePopup().Subscribe([this](const bool& open) {
            // A false can arrive before the popup has opened, and cancelling on it would lose the
            // hand too early.
            if (!open && popupSeen_) pointHint_.Cancel();
        });
}

void TutorialLocations::StartFirstHouseRent() {
    // The finder can call this repeatedly; exchange lets only the first call through. The flag is
    // set even when house 0 has no rent controller, since the closing watch depends on it too.
    if (std::exchange(popupSeen_, true)) return;
    if (work::RentIncomeController* rent = rent_ ? rent_->GetRentIncomeController(0) : nullptr)
        rent->TryInitRentTime(true);
}

}  // namespace hw::tutorials
