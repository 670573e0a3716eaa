#include "core/economy/HardCurrencyController.h"

#include <string>
#include <utility>

#include "core/economy/HardCurrencySettings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

void HardCurrencyController::Setup() {
    std::int32_t saved =
        platform::Preferences::Current().GetInt(AmountKey, HardCurrencySettings::Instance().InitialAmount);
    if (saved < 0) {
        // The balance never goes below zero; a negative one did not come from the game.
        platform::Log::Warning("[HardCurrencyController] The saved balance " + std::to_string(saved) +
                               " is below zero; it is read as 0");
        saved = 0;
    }
    amount_.SetValue(saved);
}

void HardCurrencyController::Add(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
                                 platform::WeakRef<platform::Transform> target) {
    if (amount <= 0) return;
    const std::int32_t balance = platform::SaturatingAdd(amount_.Value(), amount);
    amount_.SetValue(balance);
    platform::Preferences::Current().SetInt(AmountKey, balance);
    onHardCurrencyChanged_.OnNext({.CurrentAmount = balance,
                                   .DeltaAmount = amount,
                                   .ClaimPosition = claimPos,
                                   .IsScenePos = isScenePos,
                                   .Target = std::move(target)});
}

bool HardCurrencyController::Spend(std::int32_t price, platform::Vector3 claimPos, bool isScenePos) {
    if (price <= 0 || amount_.Value() < price) return false;
    const std::int32_t balance = amount_.Value() - price;
    amount_.SetValue(balance);
    platform::Preferences::Current().SetInt(AmountKey, balance);
    onHardCurrencyChanged_.OnNext({.CurrentAmount = balance,
                                   .DeltaAmount = -price,
                                   .ClaimPosition = claimPos,
                                   .IsScenePos = isScenePos,
                                   .Target = {},
                                   .Immediate = false});
    return true;
}

}  // namespace hw::core
