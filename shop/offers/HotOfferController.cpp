/*
 * Derives one flag, whether the offer can be shown, from three others: initialized, not purchased
 * and wedding done. Initialize loads the saved purchase and then subscribes to all three, so a
 * change in one of them recomputes the result.
 */
#include "shop/offers/HotOfferController.h"

#include "platform/runtime/Preferences.h"
#include "shop/offers/WeddingProgressService.h"

namespace hw::shop {

HotOfferController::HotOfferController(std::shared_ptr<WeddingProgressService> wedding)
    : wedding_(std::move(wedding)) {
    instance_ = this;
}

HotOfferController::~HotOfferController() {
    subscriptions_.Clear();
    if (instance_ == this) instance_ = nullptr;
}

void HotOfferController::Initialize() {
    // Loaded before isInitialized_ turns true, so its observers never meet an owned offer as
    // unpurchased.
    isPurchased_.SetValue(platform::Preferences::Current().GetInt(kHotOfferPurchasedSaveKey, 0) == 1);
    UpdateCanBeShown();
    isInitialized_.SetValue(true);
    // Keeps a repeated Initialize from doubling the subscriptions.
    subscriptions_.Clear();
    if (wedding_)
        wedding_->IsWeddingDone().Subscribe([this](bool) { UpdateCanBeShown(); }).AddTo(subscriptions_);
    isPurchased_.Subscribe([this](bool) { UpdateCanBeShown(); }).AddTo(subscriptions_);
    isInitialized_.Subscribe([this](bool) { UpdateCanBeShown(); }).AddTo(subscriptions_);
    UpdateCanBeShown();
}

void HotOfferController::Dispose() {
    subscriptions_.Clear();
}

void HotOfferController::UpdateCanBeShown() {
    const bool weddingDone = wedding_ && wedding_->IsWeddingDone().Value();
    canBeShown_.SetValue(isInitialized_.Value() && !isPurchased_.Value() && weddingDone);
}

void HotOfferController::PurchaseHotOffer() {
    isPurchased_.SetValue(true);
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(kHotOfferPurchasedSaveKey, 1);
    prefs.Save();
    UpdateCanBeShown();
}

void HotOfferController::TryPurchaseHotOfferWithCallback(const std::function<void(bool)>& callback) {
    bool done = true;
    if (take_) {
        // With a take step set, the purchased flag is left to that step; only its result is passed
        // on.
        done = take_();
    } else {
        PurchaseHotOffer();
    }
    if (callback) callback(done);
}

}  // namespace hw::shop
