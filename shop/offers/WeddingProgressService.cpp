/*
 * Keeps the wedding flag in a reactive property backed by the preferences, and raises it when the
 * house index passes zero.
 */
#include "shop/offers/WeddingProgressService.h"

#include "core/house/HouseIndexContainer.h"
#include "platform/runtime/Preferences.h"

namespace hw::shop {

WeddingProgressService::WeddingProgressService() {
    isWeddingDone_.SetValue(platform::Preferences::Current().GetInt(kSaveKey) == 1);
    core::HouseIndexContainer::Instance()
        .HouseIndexReactive()
        .Subscribe([this](int houseIndex) {
            // One way only: house 2 sets the flag, but going back to house 0 does not clear it.
            if (houseIndex > 0) SetWeddingDone(true);
        })
        .AddTo(subscriptions_);
}

WeddingProgressService::~WeddingProgressService() {
    Dispose();
}

void WeddingProgressService::SetWeddingDone(bool value) {
    // An unchanged value neither notifies subscribers nor touches the preferences.
    if (isWeddingDone_.Value() == value) return;
    isWeddingDone_.SetValue(value);
    platform::Preferences::Current().SetInt(kSaveKey, value ? 1 : 0);
}

void WeddingProgressService::Dispose() {
    // Ends the house subscription, whose callback uses this object.
    subscriptions_.Clear();
}

}  // namespace hw::shop
