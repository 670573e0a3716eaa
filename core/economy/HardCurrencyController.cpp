/*
 * Keeps the hard-currency balance in amount_ and mirrors every grant and spend to the preferences.
 * Setup must run before Add or Spend, which compute from amount_ and would otherwise overwrite the
 * saved balance. Both update the value and the store before raising the change event, so its
 * listeners find the new balance. Spend also keeps a running total of currency used, for
 * analytics.
 */
#include "core/economy/HardCurrencyController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/economy/HardCurrencySettings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::core {

HardCurrencyController::HardCurrencyController(
    std::shared_ptr<services::AnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {
    // The controller built last is the current instance.
    instance_ = this;
}

HardCurrencyController::~HardCurrencyController() {
    // An older controller destroyed after a newer one was built must not clear the newer one's
    // registration.
    if (instance_ == this) instance_ = nullptr;
}

void HardCurrencyController::Setup() {
    std::int32_t saved =
        platform::Preferences::Current().GetInt(AmountKey, HardCurrencySettings::Instance().InitialAmount);
    if (saved < 0) {
        // The balance never goes below zero; a negative one did not come from the game.
        platform::Log::Warning("[HardCurrencyController] The saved balance " + std::to_string(saved) +
                               " is below zero; it is read as 0");
        saved = 0;
    }
    // Loading raises no change event, so nothing is animated for it.
    amount_.SetValue(saved);
}

void HardCurrencyController::Add(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
                                 platform::WeakRef<platform::Transform> target) {
    if (amount <= 0) return;
    // A grant that would pass the integer limit stops there instead of wrapping to a negative
    // balance.
    const std::int32_t balance = platform::SaturatingAdd(amount_.Value(), amount);
    amount_.SetValue(balance);
    platform::Preferences::Current().SetInt(AmountKey, balance);
    onHardCurrencyChanged_.OnNext({.CurrentAmount = balance,
                                   .DeltaAmount = amount,
                                   .ClaimPosition = claimPos,
                                   .IsScenePos = isScenePos,
                                   .Target = std::move(target)});
}

bool HardCurrencyController::Spend(std::int32_t amount, HardCurrencySource source, platform::Vector3 spendPos,
                                   bool isScenePos) {
    const std::int32_t balance = amount_.Value();
    // Subtracting a negative amount would raise the balance: with 50 held, a spend of -5 would
    // leave 55.
    if (amount <= 0) {
        platform::Log::Warning("[HardCurrencyController] A spend of " + std::to_string(amount) +
                               " is refused; only a grant adds currency");
        return false;
    }
    if (balance < amount) {
        platform::Log::Error("[HardCurrencyController] Not enough currency to spend. Current: " +
                             std::to_string(balance) + ", Needed: " + std::to_string(amount));
        return false;
    }
    // The amount is now between 1 and the balance, so this cannot go below zero: 50 less 20 leaves
    // 30, and the event carries -20.
    const std::int32_t left = balance - amount;
    amount_.SetValue(left);
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(AmountKey, left);
    onHardCurrencyChanged_.OnNext({.CurrentAmount = left,
                                   .DeltaAmount = -amount,
                                   .ClaimPosition = spendPos,
                                   .IsScenePos = isScenePos,
                                   .Target = {},
                                   .Immediate = false});
    // A damaged negative total starts again from zero rather than hiding this spend.
    const std::int32_t spentBefore = std::max(0, prefs.GetInt(UsedCountKey, 0));
    // The old total is read after the event, so a spend made by a listener during it is already
    // counted.
    const std::int32_t spent = platform::SaturatingAdd(spentBefore, amount);
    prefs.SetInt(UsedCountKey, spent);
    // Analytics gets the running total, not this spend: 100 used before and 20 now reports 120.
    if (analyticsController_)
        analyticsController_->RecordHardCurrencyUse(HardCurrencySourceExtensions::AnalyticsString(source),
                                                    spent);
    return true;
}

}  // namespace hw::core
