/*
 * Makes the premium trophy road owned and pays the advert's rewards, provided a trophy road
 * controller exists and does not report it owned yet.
 */
#include "shop/grants/PremiumTrophyRoadPurchaseStrategy.h"

#include "core/economy/StatItemsApplier.h"
#include "platform/runtime/Log.h"
#include "progression/TrophyRoadController.h"
#include "shop/ShopSettings.h"
#include "shop/grants/ScreenCentre.h"

namespace hw::shop {

PremiumTrophyRoadPurchaseStrategy::PremiumTrophyRoadPurchaseStrategy(
    std::shared_ptr<core::StatItemsApplier> statItemsApplier)
    : statItemsApplier_(std::move(statItemsApplier)) {}

bool PremiumTrophyRoadPurchaseStrategy::TryExecute(const std::string& offerKey) {
    progression::TrophyRoadController* trophyRoad = progression::TrophyRoadController::Instance();
    if (trophyRoad == nullptr) return false;
    // Either sign of ownership is enough to refuse, which keeps the rewards from being paid a
    // second time.
    if (trophyRoad->HasPurchasedPremium() || trophyRoad->IsPurchased().Value()) {
        platform::Log::Warning("[PremiumTrophyRoadPurchaseStrategy] the premium road is owned already; '" +
                               offerKey + "' grants nothing");
        return false;
    }
    // Ownership comes before the rewards: if paying one of them throws, the road is owned already
    // and another try is refused instead of paying the earlier rewards again.
    trophyRoad->PurchasePremiumTrophyRoad();
    if (statItemsApplier_)
        for (const core::StatItemData& reward : ShopSettings::Instance().TrophyPremiumAvertData.Rewards())
            statItemsApplier_->ApplyShopItemData(kPlacement, reward, ScreenCentre());
    return true;
}

}  // namespace hw::shop
