#pragma once

#include <memory>

namespace hw::core {
class HardCurrencyController;
class MoneyController;
class StatItemsApplier;
class UIButtonManager;
}  // namespace hw::core
namespace hw::progression {
class EnergyController;
class TrophyRoadController;
}  // namespace hw::progression
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class PopupManager;
class ScreenManager;
class UIToolTipView;
}  // namespace hw::ui

namespace hw::shop {

class CashPackPurchaseStrategy;
class EmptyPurchaseStrategy;
class PremiumTrophyRoadPurchaseStrategy;
class OfferPurchase;
class ShopController;
class ShopTicketsService;

// The services the shop's sections read and change, handed to every section presenter; none changes
// after the shop is built. Any may be absent in a test.
struct ShopPopupDependencies {
    std::shared_ptr<services::AdsSkipTicketsController> AdsSkipTicketsController;
    std::shared_ptr<core::HardCurrencyController> HardCurrencyController;
    std::shared_ptr<services::RewardVideoController> RewardVideoController;
    std::shared_ptr<progression::EnergyController> EnergyController;
    std::shared_ptr<core::MoneyController> MoneyController;
    std::shared_ptr<core::UIButtonManager> UIButtonManager;
    std::shared_ptr<shop::ShopController> ShopController;
    std::shared_ptr<ui::ScreenManager> ScreenManager;
    std::shared_ptr<ui::PopupManager> PopupManager;
    std::shared_ptr<progression::TrophyRoadController> TrophyRoadController;
    std::shared_ptr<core::StatItemsApplier> StatItemsApplier;
    std::shared_ptr<shop::ShopTicketsService> ShopTicketsService;
    // Taking a pack, and the grant steps of the packs.
    std::shared_ptr<shop::OfferPurchase> OfferPurchase;
    std::shared_ptr<shop::CashPackPurchaseStrategy> CashPackPurchaseStrategy;
    std::shared_ptr<shop::EmptyPurchaseStrategy> EmptyPurchaseStrategy;
    std::shared_ptr<shop::PremiumTrophyRoadPurchaseStrategy> PremiumTrophyRoadPurchaseStrategy;
    // The shop's own tooltip, over its sections (the HUD's lies under the popup).
    ui::UIToolTipView* ToolTip = nullptr;
};

}  // namespace hw::shop
