/*
 * Pays a low-cash tier and then moves the offer on to its rest and next tier. The second part
 * belongs to the manager when there is one; otherwise the same kind of state is written directly
 * to the save.
 */
#include "shop/grants/LowCashPurchaseStrategy.h"

#include "core/economy/MoneyController.h"
#include "core/time/TimeProviderRegistry.h"
#include "shop/grants/ScreenCentre.h"
#include "shop/offers/LowCashOfferManager.h"
#include "shop/offers/LowCashOffersSettings.h"

namespace hw::shop {

LowCashPurchaseStrategy::LowCashPurchaseStrategy(std::shared_ptr<core::MoneyController> money,
                                                 std::shared_ptr<LowCashOfferManager> manager)
    : money_(std::move(money)), manager_(std::move(manager)) {}

bool LowCashPurchaseStrategy::TryExecute(const std::string& offerKey) {
    const LowCashOffersSettings& settings = LowCashOffersSettings::Instance();
    const LowCashOfferData* offer = settings.GetLowCahOfferData(offerKey);
    if (offer == nullptr) return false;
    if (money_) money_->AddMoney(kPlacement, offer->amount, ScreenCentre(), false);
    if (manager_) {
        // Only one branch runs, so a purchase advances the offer a single time.
        manager_->OnOfferPurchased();
    } else {
        const platform::DateTime now = core::TimeProviderRegistry::Provider()->UtcNow();
        // What is saved is the end of the rest, not its length: with a cooldown of 24 hours, a
        // purchase at 10:00 UTC stores 10:00 UTC of the next day. The next tier is worked out from
        // the one just taken.
        LowCashOfferManager::SaveState(now.AddHours(settings.PurchaseCooldownHours),
                                       LowCashOfferManager::GetNextOfferType(*offer));
    }
    return true;
}

}  // namespace hw::shop
