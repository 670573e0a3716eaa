#pragma once

#include <cstdint>
#include <memory>

#include "hud/CurrencyViewController.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Observable.h"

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
class HardCurrencyViewController;

using HardCurrencyViewControllerBase =
    CurrencyViewController<HardCurrencyViewController, core::HardCurrencyController, HardCurrencyView,
                           core::HardCurrencyChangedEvent>;

// Binds the HUD hard-currency widget to the balance and its "+" button to the shop's hard-currency
// section. With the feature switched off the widget stays out of the HUD and nothing is bound.
class HardCurrencyViewController final : public HardCurrencyViewControllerBase {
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

  private:
    friend HardCurrencyViewControllerBase;

    static constexpr core::ShopSectionType kShopSection = core::ShopSectionType::HardCurrency;
    static platform::Button* ShopButton(HardCurrencyView& view);
    static void SetBalance(HardCurrencyView& view, std::int32_t amount, bool immediately);
    static std::int32_t Current(const core::HardCurrencyChangedEvent& event);
    static std::int32_t Delta(const core::HardCurrencyChangedEvent& event);
    // False, with the widget hidden and left out of the HUD, while the feature is switched off.
    bool ShowView(HardCurrencyView& view);
    std::int32_t Balance() const;
    platform::Observable<core::HardCurrencyChangedEvent> Changes() const;
    // A grant flies gems in and lands the balance of their arrival; a spend shows at once.
    void Animate(HardCurrencyView& view, const core::HardCurrencyChangedEvent& event);
};

extern template class CurrencyViewController<HardCurrencyViewController, core::HardCurrencyController,
                                             HardCurrencyView, core::HardCurrencyChangedEvent>;

}  // namespace hw::hud
