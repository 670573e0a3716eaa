/*
 * Converts goal records to and from their saved text through private mirror structs that fix the
 * stored layout. Writing copies field by field; reading parses into a temporary list, repairs bad
 * values and hands the list over only at the end.
 */
#include "progression/goals/GoalClaimData.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::progression {

namespace {

struct StoredGoalState {
    std::int32_t Value = 0;
    bool HasValue = true;
};
HW_JSON_RECORD(StoredGoalState, Value, HasValue)

struct StoredGoalClaim {
    // The writer fills this struct by position, so reordering the fields here means reordering
    // them there.
    std::int32_t goalId = 0;
    std::int32_t levelIndex = 0;
    std::int32_t collectProgress = 0;
    std::int32_t maxProgress = 1;
    StoredGoalState goalState;
};
HW_JSON_RECORD(StoredGoalClaim, goalId, levelIndex, collectProgress, maxProgress, goalState)

}  // namespace

std::string DumpGoalClaims(const std::vector<GoalClaimData>& records) {
    std::vector<StoredGoalClaim> stored;
    stored.reserve(records.size());
    for (const GoalClaimData& r : records)
        stored.push_back({r.goalId,
                          r.levelIndex,
                          r.collectProgress,
                          r.maxProgress,
                          {static_cast<std::int32_t>(r.goalState), true}});
    return platform::Dump(stored);
}

bool ParseGoalClaims(std::string_view text, std::vector<GoalClaimData>& out, std::string_view source) {
    std::vector<StoredGoalClaim> stored;
    if (!platform::TryParse(text, stored, nullptr, source)) return false;
    std::vector<GoalClaimData> records;
    records.reserve(stored.size());
    for (const StoredGoalClaim& s : stored) {
        GoalClaimData r{s.goalId, s.levelIndex, s.collectProgress, s.maxProgress, GoalState::None};
        // The range is checked on the raw number before the cast, so only 0 to 2 become a state.
        const bool knownState =
            s.goalState.Value >= 0 && s.goalState.Value <= static_cast<std::int32_t>(GoalState::AllClaimed);
        if (knownState) r.goalState = static_cast<GoalState>(s.goalState.Value);
        // Either fault reopens the goal: state 1 with target 0 becomes open with target 1, and
        // state 7 with target 5 becomes open but keeps its 5. The collected progress is kept as
        // read.
        if (!knownState || r.maxProgress < 1) {
            // Logged before the repair, so the warning shows the values as stored.
            platform::Log::Warning(
                platform::Format("[{0}] goal {1}: state {2}, target {3} mended to open, target "
                                 "at least 1",
                                 source, r.goalId, s.goalState.Value, r.maxProgress));
            r.goalState = GoalState::None;
            if (r.maxProgress < 1) r.maxProgress = 1;
        }
        records.push_back(r);
    }
    out = std::move(records);
    return true;
}

}  // namespace hw::progression
