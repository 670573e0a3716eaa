/*
 * Keeps the day's goal records, from the draw through progress to the claim, and mirrors them in
 * the preferences. The unlock callback leads to SelectDailyGoals, which loads the saved records if
 * they belong to today and otherwise draws new ones, then checks on every update whether the day
 * has changed. Progress and claims change a record, tell the listeners and save, in that order.
 * Records hold ids, not goals, so the pools' order and contents must stay stable for saved records
 * to keep their meaning.
 */
#include "progression/goals/DailyGoalsController.h"

#include <algorithm>

#include "core/progression/ITrophyRoadFeatures.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "progression/goals/DailyGoalsContainer.h"
#include "progression/goals/DailyGoalsSelector.h"

namespace hw::progression {

using platform::DateTime;

DailyGoalsController::DailyGoalsController(std::shared_ptr<core::ITrophyRoadFeatures> features,
                                           std::shared_ptr<IInteractiveGoalAreas> areas)
    : DailyGoalsController(std::move(features), std::move(areas), nullptr, nullptr) {}

DailyGoalsController::DailyGoalsController(std::shared_ptr<core::ITrophyRoadFeatures> features,
                                           std::shared_ptr<IInteractiveGoalAreas> areas,
                                           const DailyGoalsContainer* pools,
                                           std::function<DateTime()> localNow)
    : features_(std::move(features)),
      areas_(std::move(areas)),
      pools_(pools ? pools : &DailyGoalsContainer::Instance()),
      localNow_(localNow ? std::move(localNow) : std::function<DateTime()>(&GameLocalNow)) {
    // The latest controller built becomes the shared instance; the destructor clears the pointer
    // only if it still leads to itself, so destroying an older one leaves a newer one in place.
    instance_ = this;
}

DailyGoalsController::~DailyGoalsController() {
    alive_.reset();
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

DateTime DailyGoalsController::GameLocalNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow().ToLocalTime(
        platform::DeviceClock::Current().LocalOffset());
}

std::int64_t DailyGoalsController::DayNumber(DateTime local) {
    // Whole days, the time of day dropped: 23:59 and 00:01 of the next day differ by one, though
    // only two minutes apart.
    return local.Ticks() / platform::TimeSpan::kTicksPerDay;
}

void DailyGoalsController::Initialize() {
    if (!features_) return;
    // Dispose does not end this wait; the weak pointer expires when the destructor resets alive_,
    // so a late unlock does not reach a destroyed controller.
    std::weak_ptr<bool> alive = alive_;
    features_->WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType::DailyGoals, [this, alive] {
        if (!alive.expired()) SelectDailyGoals();
    });
}

void DailyGoalsController::Dispose() {
    dayWatch_.Clear();
}

DateTime DailyGoalsController::PrefsGoalsDateTime() const {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kDateKey)) return DateTime::MinValue();
    std::optional<DateTime> date = DateTime::ParseDate(prefs.GetString(kDateKey));
    // MinValue lies on day 0, which does not match a present-day clock, so an unreadable date
    // makes SelectDailyGoals draw afresh.
    return date ? *date : DateTime::MinValue();
}

void DailyGoalsController::SetPrefsGoalsDateTime(DateTime date) {
    platform::Preferences::Current().SetString(kDateKey, date.ToDateString());
}

void DailyGoalsController::SelectDailyGoals() {
    const DateTime today = localNow_();
    const std::int64_t day = DayNumber(today);
    platform::Preferences& prefs = platform::Preferences::Current();
    if (DayNumber(PrefsGoalsDateTime()) != day) {
        MakeDaysGoals();
        SetPrefsGoalsDateTime(today);
    } else if (!prefs.HasKey(kClaimDataKey) ||
               !ParseGoalClaims(prefs.GetString(kClaimDataKey), records_, "DailyGoalsController")) {
        if (prefs.HasKey(kClaimDataKey))
            platform::Log::Error(std::string("[DailyGoalsController] Unreadable records under '") +
                                 kClaimDataKey + "'; today's goals are drawn again");
        MakeDaysGoals();
    } else {
        hasRecords_ = true;
    }
    goalsDay_ = day;
    // At local midnight the day's goals change, once, while the game runs.
    dayWatch_.Clear();
    platform::Observables::EveryUpdate()
        .Subscribe([this](std::int64_t) {
            // Compares days on each update instead of timing the wait to midnight, so a clock set
            // forward or back to another day is noticed as well.
            if (DayNumber(localNow_()) == goalsDay_) return;
            dayWatch_.Clear();
            SelectDailyGoals();
        })
        .AddTo(dayWatch_);
}

void DailyGoalsController::MakeDaysGoals() {
    DailyGoalsSelector::Context context{features_.get(), areas_.get()};
    std::vector<const core::BaseGoal*> picked = DailyGoalsSelector::SelectGoals(*pools_, context);
    // Goals without levels are dropped first, because the sort and the records below read the
    // front level, which is undefined on an empty vector.
    std::erase_if(picked, [](const core::BaseGoal* goal) {
        if (goal && !goal->LevelsData.empty()) return false;
        platform::Log::Warning(platform::Format(
            "DailyGoalsController.CreateGoalsClaimData: skipping goal '{0}' with empty LevelsData.",
            goal ? goal->LocalizedGoalName : std::string("null")));
        return true;
    });
    // Highest reward first; being stable, the sort keeps equal rewards in drawn order: 50, 100, 50
    // becomes 100, then the two 50s as drawn.
    std::stable_sort(picked.begin(), picked.end(), [](const core::BaseGoal* a, const core::BaseGoal* b) {
        return a->LevelsData.front().moneyReward > b->LevelsData.front().moneyReward;
    });
    records_.clear();
    for (const core::BaseGoal* goal : picked)
        records_.push_back(
            {pools_->GetGoalId(*goal), 0, 0, goal->LevelsData.front().amount, GoalState::None});
    hasRecords_ = true;
    onRefreshGoals_.Invoke();
    Save();
}

int DailyGoalsController::ReadyToClaimCount() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const GoalClaimData& r) {
        return r.goalState == GoalState::ReadyToClaim;
    }));
}

void DailyGoalsController::AddCollectProgress(const core::BaseGoal& goal, int progress) {
    if (!hasRecords_) return;
    // The id is found by the goal's address, so callers must pass a goal from this controller's
    // pools; an equal copy gives -1 and its progress is ignored.
    const int id = pools_->GetGoalId(goal);
    if (id < 0) return;
    auto record = std::find_if(records_.begin(), records_.end(),
                               [id](const GoalClaimData& r) { return r.goalId == id; });
    // A ready or claimed daily goal collects nothing more.
    if (record == records_.end() || record->goalState != GoalState::None) return;
    record->collectProgress += progress;
    // With 3 of 5 collected, 2 more makes 5 and turns the record ready, after which the check
    // above refuses further progress.
    if (record->collectProgress >= record->maxProgress) record->goalState = GoalState::ReadyToClaim;
    onRefreshProgress_.Invoke(*record);
    Save();
}

std::optional<core::LevelData> DailyGoalsController::TryClaimGoal(int goalId) {
    auto record = std::find_if(records_.begin(), records_.end(), [goalId](const GoalClaimData& r) {
        return r.goalId == goalId && r.goalState != GoalState::AllClaimed;
    });
    if (record == records_.end()) return std::nullopt;
    // Looked up before the record changes, so a saved id that no longer leads to a goal with a
    // level leaves the record unclaimed.
    const core::BaseGoal* goal = pools_->GetGoalById(goalId);
    if (!goal || goal->LevelsData.empty()) {
        platform::Log::Warning(
            platform::Format("DailyGoalsController.TryClaimGoal: goal {0} has no LevelsData.", goalId));
        return std::nullopt;
    }
    record->goalState = GoalState::AllClaimed;
    onRefreshProgress_.Invoke(*record);
    Save();
    // The reward is returned, not paid: adding the money is left to the caller.
    return goal->LevelsData.front();
}

void DailyGoalsController::Save() const {
    platform::Preferences::Current().SetString(kClaimDataKey, DumpGoalClaims(records_));
}

}  // namespace hw::progression
