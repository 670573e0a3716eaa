/*
 * Tracks achievement progress and turns it into claims. Setup fills records_ from the preferences
 * or builds them from the goal list, AddCollectProgress raises a record's progress, and ClaimGoal
 * moves it on by a level. Both finish a change the same way: onRefresh_ is invoked first, then the
 * whole list is saved. goalId ties the parts together, being both the key of a record and an index
 * into goals_, so the order of the goal list matters to stored data.
 */
#include "progression/GoalsController.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "progression/goals/AchievementsContainer.h"

namespace hw::progression {

GoalsController::GoalsController() {
    instance_ = this;
}

GoalsController::GoalsController(std::vector<core::BaseGoal> goals)
    : goals_(std::move(goals)), ownGoals_(true) {
    instance_ = this;
}

GoalsController::~GoalsController() {
    // A newer controller may have taken over instance_ by now; destroying the older one must not
    // unregister it.
    if (instance_ == this) instance_ = nullptr;
}

void GoalsController::Setup() {
    if (!ownGoals_) goals_ = AchievementsContainer::Instance().Goals;
    isSetUp_ = true;
    platform::Preferences& prefs = platform::Preferences::Current();
    records_.clear();
    if (prefs.HasKey(kGoalsClaimDataKey)) {
        // The stored list is used as it is, so ids stay the indexes they were saved with.
        if (ParseGoalClaims(prefs.GetString(kGoalsClaimDataKey), records_, "GoalsController")) {
            // An id past the list would let a row or a claim read a goal that is not there.
            std::erase_if(records_, [this](const GoalClaimData& r) {
                const bool valid = r.goalId >= 0 && r.goalId < static_cast<int>(goals_.size());
                if (!valid)
                    platform::Log::Warning(platform::Format(
                        "[GoalsController] Dropping the record of goal {0}: the list has {1} goals", r.goalId,
                        goals_.size()));
                return !valid;
            });
            // Nothing is saved on this path: dropped records stay in the stored text until the
            // next change writes records_.
            return;
        }
        platform::Log::Error(std::string("[GoalsController] Unreadable records under '") +
                             kGoalsClaimDataKey + "'; the achievements start over");
    }
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        GoalClaimData record;
        record.goalId = static_cast<std::int32_t>(i);
        if (goals_[i].LevelsData.empty()) {
            platform::Log::Warning(
                platform::Format("GoalsController.Load: goal at index {0} has no LevelsData (null or empty). "
                                 "Using maxProgress=1 "
                                 "so save data stays aligned with Goals list indices.",
                                 i));
            record.maxProgress = 1;
        } else {
            // Only the first level's amount counts here: with levels of 10 and 20 a fresh record
            // needs 10, and ClaimGoal sets 20 later.
            record.maxProgress = goals_[i].LevelsData.front().amount;
        }
        records_.push_back(record);
    }
}

int GoalsController::IndexOf(const core::BaseGoal& goal) const {
    // Compares addresses, so goal must be a reference into goals_; an equal copy gives -1.
    for (std::size_t i = 0; i < goals_.size(); ++i)
        if (&goals_[i] == &goal) return static_cast<int>(i);
    return -1;
}

int GoalsController::IndexOfName(std::string_view localizedGoalName) const {
    if (localizedGoalName.empty()) return -1;
    for (std::size_t i = 0; i < goals_.size(); ++i)
        if (goals_[i].LocalizedGoalName == localizedGoalName) return static_cast<int>(i);
    return -1;
}

int GoalsController::ReadyToClaimCount() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const GoalClaimData& r) {
        return r.goalState == GoalState::ReadyToClaim;
    }));
}

// Searches by id because Setup can drop records, after which a record's position need not equal
// its goalId. The pointer is only good until records_ is refilled or resized.
GoalClaimData* GoalsController::Find(int goalId) {
    for (GoalClaimData& r : records_)
        if (r.goalId == goalId) return &r;
    return nullptr;
}

void GoalsController::AddCollectProgress(const core::BaseGoal& goal, int progress) {
    const int id = IndexOf(goal);
    if (id >= 0) AddCollectProgress(id, progress);
}

void GoalsController::AddCollectProgress(int goalId, int progress) {
    GoalClaimData* record = Find(goalId);
    if (!record || record->goalState == GoalState::AllClaimed) return;
    // A ready record still collects: the surplus carries over to the next level at the claim.
    record->collectProgress += progress;
    // Reaching the target exactly is enough. With maxProgress 10 and 8 collected, 5 more make 13
    // and the state turns ReadyToClaim.
    if (record->collectProgress >= record->maxProgress) record->goalState = GoalState::ReadyToClaim;
    onRefresh_.Invoke(*record);
    Save();
}

std::optional<core::LevelData> GoalsController::ClaimGoal(int goalId) {
    GoalClaimData* record = Find(goalId);
    if (!record) return std::nullopt;
    if (goalId < 0 || goalId >= static_cast<int>(goals_.size())) {
        platform::Log::Warning(platform::Format(
            "GoalsController.ClaimGoal: invalid goalId {0} for Goals count {1}.", goalId, goals_.size()));
        return std::nullopt;
    }
    const core::BaseGoal& goal = goals_[static_cast<std::size_t>(goalId)];
    if (goal.LevelsData.empty()) {
        platform::Log::Warning(
            platform::Format("GoalsController.ClaimGoal: goal {0} has no level data.", goalId));
        return std::nullopt;
    }
    const int levels = static_cast<int>(goal.LevelsData.size());
    if (record->levelIndex < 0 || record->levelIndex >= levels) {
        platform::Log::Warning(platform::Format(
            "GoalsController.ClaimGoal: invalid levelIndex {0} for goal {1}.", record->levelIndex, goalId));
        return std::nullopt;
    }
    // Copied before levelIndex moves on, so the caller gets the level just claimed and not the
    // next one.
    const core::LevelData claimed = goal.LevelsData[static_cast<std::size_t>(record->levelIndex)];
    if (record->levelIndex == levels - 1) {
        // The last level leaves levelIndex and progress as they are; AllClaimed makes
        // AddCollectProgress ignore the goal from now on.
        record->goalState = GoalState::AllClaimed;
    } else {
        record->goalState = GoalState::None;
        ++record->levelIndex;
        // Each level counts from zero, so the old target is subtracted before the new one replaces
        // it. With levels of 10 and 20 and 35 collected, 25 remain, which already meets 20, so the
        // record is ready again at once.
        record->collectProgress -= record->maxProgress;
        record->maxProgress = goal.LevelsData[static_cast<std::size_t>(record->levelIndex)].amount;
        if (record->collectProgress >= record->maxProgress) record->goalState = GoalState::ReadyToClaim;
    }
    onRefresh_.Invoke(*record);
    Save();
    return claimed;
}

void GoalsController::Save() const {
    platform::Preferences::Current().SetString(kGoalsClaimDataKey, DumpGoalClaims(records_));
}

}  // namespace hw::progression
