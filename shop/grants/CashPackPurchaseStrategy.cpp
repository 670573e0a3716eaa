/*
 * Pays a shop money pack out through the money controller, found by its purchase key in the shop
 * settings.
 */
#include "shop/grants/CashPackPurchaseStrategy.h"

#include <algorithm>

#include "core/economy/MoneyController.h"
#include "shop/ShopSettings.h"
#include "shop/grants/ScreenCentre.h"

namespace hw::shop {

CashPackPurchaseStrategy::CashPackPurchaseStrategy(std::shared_ptr<core::MoneyController> money)
    : money_(std::move(money)) {}

bool CashPackPurchaseStrategy::TryExecute(const std::string& offerKey) {
    const auto& packs = ShopSettings::Instance().ShopMoneyData;
    auto pack = std::find_if(packs.begin(), packs.end(),
                             [&](const ShopItemPurchaseData& data) { return data.purchaseKey == offerKey; });
    // An unknown key and an absent money controller end alike: false, with nothing added. The test
    // also guards the dereference of pack below.
    if (pack == packs.end() || !money_) return false;
    money_->AddMoney(kPlacement, pack->statItemData.itemCount, ScreenCentre(), false);
    return true;
}

}  // namespace hw::shop
