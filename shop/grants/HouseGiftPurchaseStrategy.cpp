/*
 * Grants a house's unlock offer once: finds it by key, checks whether it is over, pays its items
 * and then records it. The check and the record both go through the running offer controller when
 * there is one, and through the saved records otherwise. Both name the offer by its position in
 * the settings list.
 */
#include "shop/grants/HouseGiftPurchaseStrategy.h"

#include <algorithm>

#include "core/economy/StatItemsApplier.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Log.h"
#include "shop/OfferController.h"
#include "shop/ShopController.h"
#include "shop/ShopSettings.h"
#include "shop/grants/ScreenCentre.h"

namespace hw::shop {

namespace {

// Null when there is no shop or the shop has no offer controller. The pointer owns nothing, so it
// is fetched anew for each use and not kept.
OfferController* LiveController() {
    ShopController* shop = ShopController::Instance();
    return shop ? shop->GetOfferController().get() : nullptr;
}

bool IsOver(std::int32_t index) {
    if (OfferController* controller = LiveController()) return controller->IsOfferCompleted(index);
    // The first record with this index decides; an offer without a record counts as not over.
    for (const OfferController::OfferData& record : OfferController::LoadPurchaseData())
        if (record.offerIndex == index) return record.IsCompleted;
    return false;
}

void SaveProgress(std::int32_t index) {
    if (OfferController* controller = LiveController()) {
        // The controller takes the purchase itself, so the saved list is not touched here.
        controller->SetPurchased(index);
        return;
    }
    std::vector<OfferController::OfferData> records = OfferController::LoadPurchaseData();
    auto record =
        std::find_if(records.begin(), records.end(),
                     [index](const OfferController::OfferData& data) { return data.offerIndex == index; });
    // An existing record is only marked completed and keeps its other fields; a new one is stamped
    // with the current UTC time. Either way the whole list is written back.
    if (record != records.end()) {
        record->IsCompleted = true;
    } else {
        records.push_back({true, core::TimeProviderRegistry::Provider()->UtcNow(), index});
    }
    OfferController::SavePurchaseData(records);
}

}  // namespace

HouseGiftPurchaseStrategy::HouseGiftPurchaseStrategy(std::shared_ptr<core::StatItemsApplier> statItemsApplier)
    : statItemsApplier_(std::move(statItemsApplier)) {}

bool HouseGiftPurchaseStrategy::TryExecute(const std::string& offerKey) {
    const auto& offers = ShopSettings::Instance().ShopUnlockOffersData;
    auto offer = std::find_if(offers.begin(), offers.end(), [&](const ShopUnlockOffer& entry) {
        return entry.OfferPurchaseData.PurchaseKey == offerKey;
    });
    if (offer == offers.end()) return false;
    // The third offer in the list gets index 2. Saved records hold this number and not the key, so
    // reordering the list would tie old records to other offers.
    const auto index = static_cast<std::int32_t>(offer - offers.begin());
    if (IsOver(index)) {
        platform::Log::Warning("[HouseGiftPurchaseStrategy] '" + offerKey +
                               "' is over already; nothing is granted");
        return false;
    }
    if (statItemsApplier_)
        for (const core::StatItemData& item : offer->OfferPurchaseData.Items)
            statItemsApplier_->ApplyShopItemData(kPlacement, item, ScreenCentre());
    // Comes after the payout, so an exception while paying leaves the offer open.
    SaveProgress(index);
    return true;
}

}  // namespace hw::shop
