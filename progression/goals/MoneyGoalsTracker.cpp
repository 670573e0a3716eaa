/*
 * Turns changes of the money balance into progress on two goals, whose indices Initialize looks up
 * by name. Its subscription compares each new balance with the last one seen and reports the size
 * of the difference. One static flag, shared by every tracker, lets PayGoalReward change the
 * balance uncounted.
 */
#include "progression/goals/MoneyGoalsTracker.h"

#include <algorithm>
#include <cstdint>

#include "core/economy/MoneyController.h"
#include "progression/GoalsController.h"
#include "progression/goals/GoalsData.h"

namespace hw::progression {

MoneyGoalsTracker::MoneyGoalsTracker(std::shared_ptr<core::MoneyController> money,
                                     std::shared_ptr<GoalsController> goals)
    : money_(std::move(money)), goals_(std::move(goals)) {}

MoneyGoalsTracker::~MoneyGoalsTracker() {
    Dispose();
}

void MoneyGoalsTracker::PayGoalReward(core::MoneyController& money, std::string placement,
                                      std::int32_t amount, platform::Vector3 from) {
    if (amount <= 0) return;
    SetIsActive(false);
    money.AddMoney(std::move(placement), amount, from, false);
    SetIsActive(true);
}

void MoneyGoalsTracker::Initialize() {
    if (!money_ || !goals_) return;
    const GoalsData& slots = GoalsData::Instance();
    earnGoal_ = goals_->IndexOfName(slots.MoneyEarnGoal);
    spendGoal_ = goals_->IndexOfName(slots.MoneySpendGoal);
    // Read before subscribing: a first call that brings this same balance counts nothing.
    balance_ = money_->Money().Value();
    money_->Money()
        .Subscribe([this](std::int32_t balance) {
            if (isActive_ && balance != balance_) {
                // Widened: a swing across the whole range does not overflow.
                const std::int64_t change = std::int64_t{balance} - balance_;
                const int amount =
                    static_cast<int>(std::min<std::int64_t>(change > 0 ? change : -change, INT32_MAX));
                if (change > 0 && earnGoal_ >= 0) goals_->AddCollectProgress(earnGoal_, amount);
                if (change < 0 && spendGoal_ >= 0) goals_->AddCollectProgress(spendGoal_, amount);
            }
            // Stored even while paused, or a gift would be counted with the next change. With 100
            // stored, a paused gift of 50 stores 150; a purchase of 30 then counts as 30 spent.
            balance_ = balance;
        })
        .AddTo(subscriptions_);
}

void MoneyGoalsTracker::Dispose() {
    subscriptions_.Clear();
}

}  // namespace hw::progression
