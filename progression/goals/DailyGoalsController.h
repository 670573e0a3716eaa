#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/progression/BaseGoal.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/GoalClaimData.h"

namespace hw::core {
class ITrophyRoadFeatures;
}

namespace hw::progression {

class IInteractiveGoalAreas;
struct DailyGoalsContainer;

// Once the trophy road opens the daily goals, a fresh handful of goals each day on the game clock's local
// calendar, each claimed once for its money. The records ("DailyGoalsClaimData") and the day they were made
// for ("DailyGoalsDate", "yyyy-MM-dd") are saved, so a restart on the same day finds the same goals.
class DailyGoalsController {
  public:
    static constexpr const char* kClaimDataKey = "DailyGoalsClaimData";
    static constexpr const char* kDateKey = "DailyGoalsDate";

    using Inject = platform::Deps<core::ITrophyRoadFeatures, IInteractiveGoalAreas>;
    // The pools of the content, and the game clock's local time.
    DailyGoalsController(std::shared_ptr<core::ITrophyRoadFeatures> features,
                         std::shared_ptr<IInteractiveGoalAreas> areas);
    // Tests: these pools and this clock.
    DailyGoalsController(std::shared_ptr<core::ITrophyRoadFeatures> features,
                         std::shared_ptr<IInteractiveGoalAreas> areas, const DailyGoalsContainer* pools,
                         std::function<platform::DateTime()> localNow);
    ~DailyGoalsController();
    DailyGoalsController(const DailyGoalsController&) = delete;
    DailyGoalsController& operator=(const DailyGoalsController&) = delete;

    // May be absent.
    static DailyGoalsController* Instance() { return instance_; }
    // The game clock's now in the device's time zone.
    static platform::DateTime GameLocalNow();

    // Once the house is loaded: waits for the feature, then makes or loads the day's goals.
    void Initialize();
    void Dispose();

    const DailyGoalsContainer& Container() const { return *pools_; }
    // Today's records in display order; empty before the first selection.
    const std::vector<GoalClaimData>& GoalsClaimData() const { return records_; }
    bool HasGoals() const { return hasRecords_; }
    int ReadyToClaimCount() const;

    // Only a record still open collects; a goal not among today's is ignored.
    void AddCollectProgress(const core::BaseGoal& goal, int progress);
    // Claims today's record with that daily id; its first level is the reward, nothing when there is no
    // such open record or the goal has no level.
    std::optional<core::LevelData> TryClaimGoal(int goalId);

    // The stored day; MinValue when missing or unreadable.
    platform::DateTime PrefsGoalsDateTime() const;
    void SetPrefsGoalsDateTime(platform::DateTime date);

    platform::EngineEvent<>& OnRefreshGoals() { return onRefreshGoals_; }
    platform::EngineEvent<const GoalClaimData&>& OnRefreshProgress() { return onRefreshProgress_; }

  private:
    void SelectDailyGoals();
    void MakeDaysGoals();
    void Save() const;
    static std::int64_t DayNumber(platform::DateTime local);

    std::shared_ptr<core::ITrophyRoadFeatures> features_;
    std::shared_ptr<IInteractiveGoalAreas> areas_;
    const DailyGoalsContainer* pools_ = nullptr;
    std::function<platform::DateTime()> localNow_;
    std::vector<GoalClaimData> records_;
    bool hasRecords_ = false;
    std::int64_t goalsDay_ = -1;
    platform::CompositeDisposable dayWatch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::EngineEvent<> onRefreshGoals_;
    platform::EngineEvent<const GoalClaimData&> onRefreshProgress_;

    static inline DailyGoalsController* instance_ = nullptr;
};

}  // namespace hw::progression
