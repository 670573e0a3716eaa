#pragma once

#include <memory>

#include "hud/CurrencyShopButton.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class HapticManager;
class HardCurrencyController;
class IFarmTutorialHudCurrencyShopGate;
struct HardCurrencyChangedEvent;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

class HardCurrencyView;

// Binds the HUD hard-currency widget to the balance and its "+" button to the shop's hard-currency
// section. With the feature switched off the widget stays out of the HUD and nothing is bound.
class HardCurrencyViewController {
  public:
    using Inject =
        platform::Deps<ui::ScreenManager, core::HardCurrencyController, progression::TrophyRoadController,
                       core::IFarmTutorialHudCurrencyShopGate, ui::PopupManager, core::HapticManager>;

    HardCurrencyViewController(std::shared_ptr<ui::ScreenManager> screenManager,
                               std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
                               std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
                               std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
                               std::shared_ptr<ui::PopupManager> popupManager,
                               std::shared_ptr<core::HapticManager> hapticManager);
    ~HardCurrencyViewController();
    HardCurrencyViewController(const HardCurrencyViewController&) = delete;
    HardCurrencyViewController& operator=(const HardCurrencyViewController&) = delete;

    void Initialize();
    void Dispose();

    HardCurrencyView* View() const { return view_.Get(); }

  private:
    void OnHardCurrencyChanged(const core::HardCurrencyChangedEvent& event);

    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController_;
    CurrencyShopButton::Services shop_;
    std::shared_ptr<core::HapticManager> hapticManager_;
    platform::WeakRef<HardCurrencyView> view_;  // the scene may destroy it first
    CurrencyShopButton shopButton_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::hud
