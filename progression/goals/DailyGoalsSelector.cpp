/*
 * Fills a day's goal list by walking the hard, medium and easy pools in turn and drawing one goal
 * from each until the count is reached. Each draw runs through three modes of falling strictness,
 * and each mode filters its pool through the availability test before one candidate is picked at
 * random. The growing list is passed to each draw, so earlier picks narrow later ones. No state is
 * kept between calls. The results point into the pools' own vectors, so those must stay alive and
 * unchanged while the list is in use.
 */
#include "progression/goals/DailyGoalsSelector.h"

#include <algorithm>

#include "core/progression/ITrophyRoadFeatures.h"
#include "platform/runtime/Random.h"
#include "progression/goals/DailyGoalsContainer.h"
#include "progression/goals/IInteractiveGoalAreas.h"

namespace hw::progression {

using core::BaseGoal;
using core::GoalKind;
using F = core::TrophyRoadUnlockFeatureType;

namespace {

// An interactive goal's room must be bought already, or be among the next three to buy.
constexpr int kPlacesAhead = 3;

// Compares addresses, not contents: two pool entries with equal fields count as different goals.
bool Contains(const std::vector<const BaseGoal*>& selected, const BaseGoal* goal) {
    return std::find(selected.begin(), selected.end(), goal) != selected.end();
}

// Without a features object every feature counts as locked, so goals that depend on one are left
// out.
bool FeatureUnlocked(const DailyGoalsSelector::Context& context, F feature) {
    return context.features && context.features->IsFeatureUnlocked(feature);
}

}  // namespace

std::vector<const BaseGoal*> DailyGoalsSelector::SelectGoals(const DailyGoalsContainer& pools,
                                                             const Context& context) {
    std::vector<const BaseGoal*> selected;
    // A negative count is raised to 0 before the cast; as an unsigned size it would become huge
    // and the loop would keep drawing.
    const auto count = static_cast<std::size_t>(std::max(0, pools.CountToSelect));
    while (selected.size() < count) {
        bool any = false;
        // The order decides which pool gets the extra goal. With goals available in all pools, a
        // count of 4 gives hard, medium, easy, hard. A pool that yields nothing is passed over,
        // and the next pass makes up the number.
        for (const std::vector<BaseGoal>* pool : {&pools.HardGoals, &pools.MediumGoals, &pools.EasyGoals}) {
            if (const BaseGoal* goal = SelectGoalWithCheck(selected, *pool, context)) {
                selected.push_back(goal);
                any = true;
                if (selected.size() >= count) return selected;
            }
        }
        // A pass that found nothing would find nothing again: the day is shorter.
        if (!any) break;
    }
    return selected;
}

const BaseGoal* DailyGoalsSelector::SelectGoalWithCheck(const std::vector<const BaseGoal*>& selected,
                                                        const std::vector<BaseGoal>& pool,
                                                        const Context& context) {
    // A looser mode is tried only after the stricter one found no candidate, so a repeat appears
    // only when the pool has nothing fresher. If one goal is available in all the pools and the
    // count is 3, that goal is drawn three times.
    for (AllowCheckCopyType mode : {AllowCheckCopyType::NotAllow, AllowCheckCopyType::AllowTypeButNotSettings,
                                    AllowCheckCopyType::AllowAll})
        if (const BaseGoal* goal = SelectGoal(selected, pool, mode, context)) return goal;
    return nullptr;
}

const BaseGoal* DailyGoalsSelector::SelectGoal(const std::vector<const BaseGoal*>& selected,
                                               const std::vector<BaseGoal>& pool, AllowCheckCopyType mode,
                                               const Context& context) {
    std::vector<const BaseGoal*> candidates;
    for (const BaseGoal& goal : pool) {
        bool candidate = false;
        switch (mode) {
            case AllowCheckCopyType::NotAllow:
                // One goal of the same kind in the day is enough to reject this one, whatever its
                // action or category.
                candidate = std::none_of(selected.begin(), selected.end(),
                                         [&goal](const BaseGoal* s) { return s->Kind() == goal.Kind(); }) &&
                            !Contains(selected, &goal) && IsGoalAvailable(goal, selected, false, context);
                break;
            case AllowCheckCopyType::AllowTypeButNotSettings:
                candidate = !Contains(selected, &goal) && IsGoalAvailable(goal, selected, true, context);
                break;
            case AllowCheckCopyType::AllowAll:
                // No check against the day's list here, which is what lets a small pool still fill
                // the count.
                candidate = IsGoalAvailable(goal, selected, false, context);
                break;
        }
        if (candidate) candidates.push_back(&goal);
    }
    // Must come before the draw: an empty list has no valid index.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Despite its name, allowCopies set to true adds a check: an interactive goal with an action
// already in the day, or a category goal with a category already there, is refused. The other
// kinds ignore the flag.
bool DailyGoalsSelector::IsGoalAvailable(const BaseGoal& goal, const std::vector<const BaseGoal*>& selected,
                                         bool allowCopies, const Context& context) {
    // A goal without levels has no amount to reach, so no mode can draw it.
    if (goal.LevelsData.empty()) return false;
    // Takes a pointer to a member, so one lambda serves both the action and the category
    // comparison. The kind is compared too, so a field value left in a goal of another kind cannot
    // match.
    auto sameAs = [&](auto field) {
        return std::any_of(selected.begin(), selected.end(), [&](const BaseGoal* s) {
            return s->Kind() == goal.Kind() && s->*field == goal.*field;
        });
    };
    switch (goal.Kind()) {
        case GoalKind::InteractiveGoal: {
            if (allowCopies && sameAs(&BaseGoal::ActionType)) return false;
            if (!context.areas) return false;
            const core::AreaType area = context.areas->AreaOfAction(goal.ActionType);
            if (area == core::AreaType::None) return false;
            if (context.areas->IsAreaFullUnlocked(area)) return true;
            const std::optional<int> places = context.areas->PlacesAfterNextToUnlock(area);
            // Counts from 0: 0, 1 and 2 places pass, 3 does not, and a room without a place in the
            // order is refused.
            return places && *places < kPlacesAhead;
        }
        case GoalKind::CategoryGoal:
            return !(allowCopies && sameAs(&BaseGoal::ActionCategoryType));
        case GoalKind::SituationGoal:
            return FeatureUnlocked(context, F::Situations);
        case GoalKind::NeedsGoal:
            return FeatureUnlocked(context, F::Needs);
        case GoalKind::GhostGoal:
            return FeatureUnlocked(context, F::Ghost);
        default:
            return false;
    }
}

}  // namespace hw::progression
