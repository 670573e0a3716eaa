#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::core {
struct BaseGoal;
}
namespace hw::people {
class AllPeopleDataContainer;
}
namespace hw::progression {
class GoalsController;
}

namespace hw::life {

// A saved person's stat that rises counts the rise towards the achievement of that stat; falls count for
// nothing.
class PersonStatsGoalsTracker final : public progression::IGoalTracker {
  public:
    using Inject = platform::Deps<people::AllPeopleDataContainer, progression::GoalsController>;
    PersonStatsGoalsTracker(std::shared_ptr<people::AllPeopleDataContainer> people,
                            std::shared_ptr<progression::GoalsController> achievements);
    ~PersonStatsGoalsTracker() override;

    void Initialize() override;
    void Dispose() override;

  private:
    // Health, happiness, intellect, by StatType's number.
    using Stats = std::array<int, 4>;
    bool Read(int personId, Stats& out) const;
    void OnSaved(int personId);

    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<progression::GoalsController> achievements_;
    std::array<const core::BaseGoal*, 4> goalOfStat_{};
    std::map<int, Stats> snapshots_;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::life
