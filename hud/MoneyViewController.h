#pragma once

#include <memory>

#include "hud/CurrencyShopButton.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class HapticManager;
class MoneyController;
struct MoneyChangedEvent;
}  // namespace hw::core
namespace hw::core {
class IFarmTutorialHudCurrencyShopGate;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

class MoneyView;

// Binds the HUD money widget to the balance and its shop button to the shop's money section.
class MoneyViewController {
  public:
    using Inject =
        platform::Deps<ui::ScreenManager, core::MoneyController, progression::TrophyRoadController,
                       core::IFarmTutorialHudCurrencyShopGate, ui::PopupManager, core::HapticManager>;

    MoneyViewController(std::shared_ptr<ui::ScreenManager> screenManager,
                        std::shared_ptr<core::MoneyController> moneyController,
                        std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
                        std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
                        std::shared_ptr<ui::PopupManager> popupManager,
                        std::shared_ptr<core::HapticManager> hapticManager);
    ~MoneyViewController();
    MoneyViewController(const MoneyViewController&) = delete;
    MoneyViewController& operator=(const MoneyViewController&) = delete;

    void Initialize();
    void Dispose();

    MoneyView* View() const { return view_.Get(); }

  private:
    void OnMoneyChanged(const core::MoneyChangedEvent& event);

    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<core::MoneyController> moneyController_;
    CurrencyShopButton::Services shop_;
    std::shared_ptr<core::HapticManager> hapticManager_;
    platform::WeakRef<MoneyView> view_;  // the scene may destroy it first
    CurrencyShopButton shopButton_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::hud
