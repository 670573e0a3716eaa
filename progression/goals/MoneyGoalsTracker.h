#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::core {
class MoneyController;
}

namespace hw::progression {

class GoalsController;

// Counts the balance's rises towards the money-earned achievement and its falls towards the money-spent
// one (a room purchase, a piece of furniture ...).
class MoneyGoalsTracker final : public IGoalTracker {
  public:
    using Inject = platform::Deps<core::MoneyController, GoalsController>;
    MoneyGoalsTracker(std::shared_ptr<core::MoneyController> money, std::shared_ptr<GoalsController> goals);
    ~MoneyGoalsTracker() override;

    // While false, changes of the balance are not counted.
    static bool IsActive() { return isActive_; }
    static void SetIsActive(bool value) { isActive_ = value; }
    // Pays a gift's money (a claimed goal, a daily-login day) with the tracker paused, so gifts never
    // count as earned money.
    static void PayGoalReward(core::MoneyController& money, std::string placement, std::int32_t amount,
                              platform::Vector3 from);

    void Initialize() override;
    void Dispose() override;

  private:
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<GoalsController> goals_;
    std::int32_t balance_ = 0;
    int earnGoal_ = -1;
    int spendGoal_ = -1;
    platform::CompositeDisposable subscriptions_;

    static inline bool isActive_ = true;
};

}  // namespace hw::progression
