/*
 * Holds which field expansions are owned, sells them for hard currency and publishes whether each
 * offer may be shown. The constructor loads the saved record, then follows the farm's unlock. A
 * purchase checks ownership and balance, spends, sets the owned flag, saves, and only then
 * recomputes the offers and reports back. Observers such as the HUD buttons see the result through
 * the reactive flags.
 */
#include "farm/fields/expansion/MoreFieldsOfferController.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "farm/fields/FarmConfig.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"

namespace hw::farm {

MoreFieldsOfferController::MoreFieldsOfferController(
    std::shared_ptr<core::HardCurrencyController> hardCurrency,
    std::shared_ptr<core::INotEnoughFlow> notEnoughFlow,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : hardCurrency_(std::move(hardCurrency)),
      notEnoughFlow_(std::move(notEnoughFlow)),
      trophyRoad_(std::move(trophyRoad)) {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.HasKey(kKey)) {
        MoreFieldsOfferSaveData data;
        if (platform::TryParse(prefs.GetString(kKey), data)) {
            flowersPurchased_.SetValue(data.flowers);
            vegetablesPurchased_.SetValue(data.vegetables);
        } else {
            platform::Log::Error(std::string("[MoreFieldsOfferController] '") + kKey +
                                 "' is unreadable; no field expansion reads as owned");
        }
    }
    // Without a trophy road farmOpen_ stays false, so neither offer is shown.
    if (trophyRoad_) {
        trophyRoad_->WaitFeatureUnlockObservable(core::TrophyRoadUnlockFeatureType::UnlockFarm)
            .Subscribe([this](bool open) {
                farmOpen_ = open;
                Refresh();
            })
            .AddTo(subscriptions_);
    }
    Refresh();
    // Set last, so whoever waits for it finds the saved ownership already loaded and the offers
    // computed.
    isInitialized_.SetValue(true);
}

MoreFieldsOfferController::~MoreFieldsOfferController() {
    subscriptions_.Dispose();
}

// Field types other than the two expansions read as not owned.
bool MoreFieldsOfferController::IsPurchased(core::PlotFieldType fieldType) const {
    if (fieldType == core::PlotFieldType::IAPFlowers) return flowersPurchased_.Value();
    if (fieldType == core::PlotFieldType::IAPVegetables) return vegetablesPurchased_.Value();
    return false;
}

// Any type other than IAPFlowers gets the vegetables price, so callers should pass only the two
// expansion types.
std::int32_t MoreFieldsOfferController::Price(core::PlotFieldType fieldType) const {
    const FarmConfig& config = FarmConfig::Instance();
    return fieldType == core::PlotFieldType::IAPFlowers ? config.flowersExpansion.hardCurrencyPrice
                                                        : config.vegetablesExpansion.hardCurrencyPrice;
}

// Must run after each change to farmOpen_ or to an owned flag, as the offers are derived from
// them. With the farm open and only flowers owned, flowers becomes false and vegetables true.
void MoreFieldsOfferController::Refresh() {
    canShowFlowers_.SetValue(farmOpen_ && !flowersPurchased_.Value());
    canShowVegetables_.SetValue(farmOpen_ && !vegetablesPurchased_.Value());
}

void MoreFieldsOfferController::Save() const {
    MoreFieldsOfferSaveData data;
    data.flowers = flowersPurchased_.Value();
    data.vegetables = vegetablesPurchased_.Value();
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(kKey, platform::Dump(data));
    // Paid for: on disk at once.
    prefs.Save();
}

// Each path ends in exactly one finish call before this returns, so capturing the local callback
// by reference is enough. An empty callback is allowed.
void MoreFieldsOfferController::Purchase(core::PlotFieldType fieldType, Result onComplete) {
    auto finish = [&onComplete](bool ok) {
        if (onComplete) onComplete(ok);
    };
    if (purchasing_ || IsPurchased(fieldType) || !hardCurrency_) return finish(false);
    const std::int32_t price = Price(fieldType);
    // At a price of 300 and a balance of 120 the not-enough flow is given the full 300, not the
    // missing 180, and nothing is spent. A price of zero or less skips this check.
    if (price > 0 && hardCurrency_->Amount().Value() < price) {
        if (notEnoughFlow_) notEnoughFlow_->CheckAndProcess(price, {});
        return finish(false);
    }
    // Covers the Spend call: a purchase started from within it, for instance by a listener to the
    // balance, is refused by the check at the top.
    purchasing_ = true;
    // A price of zero or less counts as paid without calling Spend.
    const bool paid =
        price <= 0 || hardCurrency_->Spend(price, core::HardCurrencySource::PlotUpgrade, {}, false);
    purchasing_ = false;
    if (!paid) return finish(false);
    (fieldType == core::PlotFieldType::IAPFlowers ? flowersPurchased_ : vegetablesPurchased_).SetValue(true);
    // Saved before the offers change and before the caller hears of success, so neither runs ahead
    // of the stored record.
    Save();
    Refresh();
    finish(true);
}

}  // namespace hw::farm
