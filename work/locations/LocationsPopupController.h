#pragma once

#include <memory>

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

class IRentIncomeContainer;
class LocationsPopup;

// Drives the locations popup of the house scene: the cards of the left houses follow their rent timers,
// collect their rent ("rent_locations") and start a visit; the current house and the later ones show
// their state.
class LocationsPopupController {
  public:
    using Inject = platform::Deps<ui::PopupManager, IRentIncomeContainer, core::MoneyController>;
    LocationsPopupController(std::shared_ptr<ui::PopupManager> popupManager,
                             std::shared_ptr<IRentIncomeContainer> rentIncomeContainer,
                             std::shared_ptr<core::MoneyController> money);
    ~LocationsPopupController();
    LocationsPopupController(const LocationsPopupController&) = delete;
    LocationsPopupController& operator=(const LocationsPopupController&) = delete;

    LocationsPopup* Popup() const { return popup_.Get(); }
    // Each time the popup is shown: binds the cards the first time.
    void Initialize();
    void Dispose();

  private:
    void CreatePointViews();
    void Collect(int houseIndex);

    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<IRentIncomeContainer> rentIncomeContainer_;
    std::shared_ptr<core::MoneyController> money_;
    // The popup is persistent; the controller lives with the house scene.
    platform::WeakRef<LocationsPopup> popup_;
    bool created_ = false;
    platform::CompositeDisposable rentIncomeDisposables_;
    platform::CompositeDisposable lifecycleDisposables_;
};

}  // namespace hw::work
