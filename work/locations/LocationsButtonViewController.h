#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::progression {
class TrophyRoadController;
}
namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::work {

class IRentIncomeContainer;
class LocationsButtonView;
class LocationsPopupController;
class RentIncomeController;

// The HUD's locations button: hidden until the trophy road opens the locations, then it opens the
// locations popup and its badge counts the left houses whose rent is ready. When the locations open during
// play, every house already left gets a rent record that is ready at once.
class LocationsButtonViewController {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController, ui::ScreenManager, ui::PopupManager,
                                  LocationsPopupController, IRentIncomeContainer>;
    LocationsButtonViewController(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                  std::shared_ptr<ui::ScreenManager> screens,
                                  std::shared_ptr<ui::PopupManager> popupManager,
                                  std::shared_ptr<LocationsPopupController> locationsPopup,
                                  std::shared_ptr<IRentIncomeContainer> rentIncomeContainer);
    ~LocationsButtonViewController();
    LocationsButtonViewController(const LocationsButtonViewController&) = delete;
    LocationsButtonViewController& operator=(const LocationsButtonViewController&) = delete;

    void Initialize();
    void Dispose();

  private:
    void OnUnlocked(bool wasUnlocked);
    void OnPressed();
    void RefreshBadge();

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<LocationsPopupController> locationsPopup_;
    std::shared_ptr<IRentIncomeContainer> rentIncomeContainer_;
    // The button is persistent; the controller lives with the house scene.
    platform::WeakRef<LocationsButtonView> view_;
    std::vector<RentIncomeController*> rentIncomeControllers_;
    platform::CompositeDisposable rentDisposables_;
    platform::CompositeDisposable buttonDisposables_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::work
