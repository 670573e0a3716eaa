#pragma once

#include <cstdint>
#include <vector>

#include "core/progression/BaseGoal.h"

namespace hw::core {
class ITrophyRoadFeatures;
}

namespace hw::progression {

class IInteractiveGoalAreas;
struct DailyGoalsContainer;

// Draws a day's goals from the pools: one hard, one medium, one easy per pass until the day has its
// count, preferring kinds the day does not have yet.
class DailyGoalsSelector {
  public:
    enum class AllowCheckCopyType : std::int32_t {
        NotAllow = 0,                 // a kind the day does not have yet
        AllowTypeButNotSettings = 1,  // a kind again, but not with the same action or category
        AllowAll = 2,                 // any available goal, even one drawn already
    };

    // What availability asks of the game; either may be absent (then nothing that needs it is drawn).
    struct Context {
        const core::ITrophyRoadFeatures* features = nullptr;
        const IInteractiveGoalAreas* areas = nullptr;
    };

    static std::vector<const core::BaseGoal*> SelectGoals(const DailyGoalsContainer& pools,
                                                          const Context& context);
    // The modes from the strictest; nothing when none yields a goal.
    static const core::BaseGoal* SelectGoalWithCheck(const std::vector<const core::BaseGoal*>& selected,
                                                     const std::vector<core::BaseGoal>& pool,
                                                     const Context& context);
    // Uniform among the pool's candidates in that mode (the seeded generator).
    static const core::BaseGoal* SelectGoal(const std::vector<const core::BaseGoal*>& selected,
                                            const std::vector<core::BaseGoal>& pool, AllowCheckCopyType mode,
                                            const Context& context);
    static bool IsGoalAvailable(const core::BaseGoal& goal,
                                const std::vector<const core::BaseGoal*>& selected, bool allowCopies,
                                const Context& context);
};

}  // namespace hw::progression
