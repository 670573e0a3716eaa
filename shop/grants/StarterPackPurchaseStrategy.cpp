/*
 * Marks a starter pack as taken in the saved records and passes the same records to the running
 * controller, if there is one. The pack is found by key and saved by its position in the pack
 * list.
 */
#include "shop/grants/StarterPackPurchaseStrategy.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "shop/ShopController.h"
#include "shop/StarterPackOfferController.h"
#include "shop/offers/StarterPackPurchaseData.h"

namespace hw::shop {

bool StarterPackPurchaseStrategy::TryExecute(const std::string& offerKey) {
    const auto& packs = StarterPackLogic::AllPacks();
    auto pack = std::find_if(packs.begin(), packs.end(), [&](const StarterPackPurchaseData& data) {
        return data.PurchaseKey == offerKey;
    });
    if (pack == packs.end()) return false;
    StarterPackStorage::PurchaseData purchase = StarterPackStorage::LoadPurchaseData();
    // One flag covers all packs, so having taken one of them blocks the others too.
    if (purchase.isPurchased) {
        platform::Log::Warning("[StarterPackPurchaseStrategy] a starter pack is taken already; '" + offerKey +
                               "' grants nothing");
        return false;
    }
    purchase.isPurchased = true;
    // The second pack in the list is saved as 1, so the order of the list matters to existing
    // saves.
    purchase.starterPackIndex = static_cast<std::int32_t>(pack - packs.begin());
    StarterPackStorage::SavePurchaseData(purchase);
    const StarterPackStorage::CollectData collect{0, platform::DateTime::MinValue()};
    StarterPackStorage::SaveCollectData(collect);
    ShopController* shop = ShopController::Instance();
    if (StarterPackOfferController* controller =
            shop ? shop->GetStarterPackOfferController().get() : nullptr) {
        // The controller gets the records just saved before it is told of the purchase, so it does
        // not work from the state it held earlier. Without a controller the saves above are the
        // whole grant.
        controller->RefreshData(collect, purchase);
        controller->SetPurchased(&*pack);
    }
    return true;
}

}  // namespace hw::shop
