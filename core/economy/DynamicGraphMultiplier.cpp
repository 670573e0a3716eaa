#include "core/economy/DynamicGraphMultiplier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/economy/MoneyController.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

namespace {

// The scaled change, halves to the even neighbour. A multiplier from the asset that is not a number keeps
// the change as it is, and one past what an int holds saturates (the cast alone would be undefined).
std::int32_t Scale(std::int32_t change, float multiplier) {
    const float value = static_cast<float>(change) * multiplier;
    if (std::isnan(value)) return change;
    const double rounded = std::nearbyint(static_cast<double>(value));  // default rounding mode
    return static_cast<std::int32_t>(
        std::clamp(rounded, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::int32_t CurrentMoney() {
    MoneyController* money = MoneyController::Instance();
    return money != nullptr ? money->Money().Value() : 0;
}

}  // namespace

bool DynamicGraphMultiplier::Check100Chance() {
    // A count stored at the limit makes this roll the guaranteed one instead of overflowing.
    const std::int32_t next = platform::SaturatingAdd(currentChanceCount_, 1);
    currentChanceCount_ = next < countToGet100Chance ? next : 0;
    Save();
    return next >= countToGet100Chance;
}

void DynamicGraphMultiplier::Reset100Chance() {
    currentChanceCount_ = 0;
    Save();
}

std::int32_t DynamicGraphMultiplier::GetMoneyAfterMultiply(std::int32_t moneyToMultiply) const {
    if (moneyToMultiply > 0) return moneyToMultiply;
    const std::int32_t balance = CurrentMoney();
    for (auto it = moneyToMultipliers.rbegin(); it != moneyToMultipliers.rend(); ++it)
        if (it->money <= balance) return Scale(moneyToMultiply, it->multiplier);
    return moneyToMultiply;
}

std::int32_t DynamicGraphMultiplier::GetStatAfterMultiplier(std::int32_t statValue,
                                                            std::int32_t statToMultiply) const {
    if (statToMultiply > 0) return statToMultiply;
    for (auto it = statsToMultipliers.rbegin(); it != statsToMultipliers.rend(); ++it)
        if (it->statValue <= statValue) return Scale(statToMultiply, it->multiplier);
    return statToMultiply;
}

float DynamicGraphMultiplier::GetRoomCostMultiplier() const {
    const std::int32_t balance = CurrentMoney();
    for (auto it = moneyToRoomMultipliers.rbegin(); it != moneyToRoomMultipliers.rend(); ++it)
        if (it->money <= balance) return it->multiplier;
    return 0;
}

void DynamicGraphMultiplier::Save() const {
    platform::Preferences::Current().SetInt(kChanceCountKey, currentChanceCount_);
}

void DynamicGraphMultiplier::Load() {
    // Rolls are counted from 0; a negative stored count would hold the guarantee back.
    currentChanceCount_ = std::max(0, platform::Preferences::Current().GetInt(kChanceCountKey, 0));
}

}  // namespace hw::core
