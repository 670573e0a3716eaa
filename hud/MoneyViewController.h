/*
 * Declares the money controller as a class that passes itself to its base template, so the base
 * can call the money hooks without virtual functions. The base is instantiated once, in the
 * matching source file, and the types it works with are only forward declared here.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "hud/CurrencyViewController.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Observable.h"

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
// Declared ahead of the alias below, which names the class as a template argument before its
// definition.
class MoneyViewController;

using MoneyViewControllerBase =
    CurrencyViewController<MoneyViewController, core::MoneyController, MoneyView, core::MoneyChangedEvent>;

// Binds the HUD money widget to the balance and its shop button to the shop's money section.
class MoneyViewController final : public MoneyViewControllerBase {
  public:
    using Inject =
        platform::Deps<ui::ScreenManager, core::MoneyController, progression::TrophyRoadController,
                       core::IFarmTutorialHudCurrencyShopGate, ui::PopupManager, core::HapticManager>;

    // The parameters follow the order of the types in Inject; change the two together.
    MoneyViewController(std::shared_ptr<ui::ScreenManager> screenManager,
                        std::shared_ptr<core::MoneyController> moneyController,
                        std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
                        std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
                        std::shared_ptr<ui::PopupManager> popupManager,
                        std::shared_ptr<core::HapticManager> hapticManager);
    ~MoneyViewController();

  private:
    // The hooks below are private, and the base calls them through the derived type, so it has to
    // be a friend.
    friend MoneyViewControllerBase;

    static constexpr core::ShopSectionType kShopSection = core::ShopSectionType::Money;
    // Hooks that need nothing but their arguments are static; Balance, Changes and Animate use
    // members held by the base.
    static platform::Button* ShopButton(MoneyView& view);
    static void SetBalance(MoneyView& view, std::int32_t money, bool immediately);
    static std::int32_t Current(const core::MoneyChangedEvent& event);
    static std::int32_t Delta(const core::MoneyChangedEvent& event);
    std::int32_t Balance() const;
    platform::Observable<core::MoneyChangedEvent> Changes() const;
    // A gain flies coins in and lands the balance it brought; a loss shows the change label first.
    void Animate(MoneyView& view, const core::MoneyChangedEvent& event);
};

// Keeps files that include this header from instantiating the base themselves, which would need
// the full types declared above.
extern template class CurrencyViewController<MoneyViewController, core::MoneyController, MoneyView,
                                             core::MoneyChangedEvent>;

}  // namespace hw::hud
