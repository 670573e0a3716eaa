/*
 * Joins payment and grant: a callback handed to the store runs the grant step once payment is
 * reported, then tells the caller the result.
 */
#include "shop/grants/OfferPurchase.h"

#include <exception>

#include "platform/runtime/Log.h"
#include "shop/grants/IPurchaseStrategy.h"

namespace hw::shop {

namespace {

// Turns any exception into false, so the caller's callback still hears an answer when a step
// throws.
bool RunStep(IPurchaseStrategy& step, const std::string& offerKey) {
    try {
        return step.TryExecute(offerKey);
    } catch (const std::exception& e) {
        platform::Log::Error("[OfferPurchase] The grant of '" + offerKey + "' failed: " + e.what());
    } catch (...) {
        platform::Log::Error("[OfferPurchase] The grant of '" + offerKey + "' failed");
    }
    return false;
}

}  // namespace

OfferPurchase::OfferPurchase(Pay pay) : pay_(std::move(pay)) {}

void OfferPurchase::Take(std::shared_ptr<IPurchaseStrategy> step, const std::string& offerKey,
                         std::function<void(bool)> done) {
    // Captures the step and key by value and not this object, so a late answer from the store
    // needs neither the caller's variables nor this OfferPurchase.
    auto finish = [step, offerKey, done = std::move(done)](bool paid) {
        const bool granted = paid && step && RunStep(*step, offerKey);
        if (!paid)
            platform::Log::Info("[OfferPurchase] '" + offerKey + "' was not paid for; nothing is granted");
        if (done) done(granted);
    };
    // Without a payment function the offer counts as paid and the step runs at once, before Take
    // returns.
    if (!pay_) {
        finish(true);
        return;
    }
    pay_(offerKey, std::move(finish));
}

}  // namespace hw::shop
