#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class MoneyController;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::work {

class DoubleRentController;
class IRentIncomeContainer;
class LocationsPointInfoView;
class LocationsPointView;
class LocationsPopup;

// Drives the locations popup of the house scene: builds the track at the first open (a point and a card
// per house, and the end point), fills the bar up to the current house, and switches the look with double
// rent. The cards of the left houses follow their rent timers, collect their rent ("rent_locations") and
// start a visit; the current house and the later ones show their state.
class LocationsPopupController {
  public:
    static constexpr const char* kFirstOpenKey = "IsFirstLocationsPopupOpen";

    using Inject =
        platform::Deps<ui::PopupManager, DoubleRentController, IRentIncomeContainer, core::MoneyController>;
    // The look follows every change of the double-rent state.
    LocationsPopupController(std::shared_ptr<ui::PopupManager> popupManager,
                             std::shared_ptr<DoubleRentController> doubleRent,
                             std::shared_ptr<IRentIncomeContainer> rentIncomeContainer,
                             std::shared_ptr<core::MoneyController> money);
    ~LocationsPopupController();
    LocationsPopupController(const LocationsPopupController&) = delete;
    LocationsPopupController& operator=(const LocationsPopupController&) = delete;

    LocationsPopup* Popup() const { return popup_.Get(); }
    // Each time the popup is shown: builds the track the first time, then brings the bar and the look up
    // to date.
    void Initialize();
    // The first house's point, for the tutorial.
    LocationsPointView* TutorialLocationsPointView() const;
    // The bar from the house `startProgressIndex` to the current one (animated unless they are the same
    // after the first house); the tutorial's run does not scroll.
    void RefreshProgress(int startProgressIndex, bool isTutorial);
    // The common or the premium look, as double rent is owned now.
    void UpdateVisuals();
    static float GetSliderPosition(int count, float score) { return score / static_cast<float>(count - 1); }
    void Dispose();

  private:
    void CreatePointViews();
    void Collect(int houseIndex);
    void SetProgress(float score);
    void ScrollToHandle();

    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<IRentIncomeContainer> rentIncomeContainer_;
    std::shared_ptr<core::MoneyController> money_;
    // The popup is persistent; the controller lives with the house scene.
    platform::WeakRef<LocationsPopup> popup_;
    std::vector<platform::WeakRef<LocationsPointView>> pointViews_;
    std::vector<platform::WeakRef<LocationsPointInfoView>> pointInfoViews_;
    platform::WeakRef<LocationsPointView> currentPointView_;
    bool created_ = false;
    bool isFirstOpen_ = true;
    platform::CompositeDisposable rentIncomeDisposables_;
    platform::CompositeDisposable lifecycleDisposables_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::work
