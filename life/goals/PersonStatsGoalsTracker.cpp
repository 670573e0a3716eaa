/*
 * Measures how far each person's stats rise between saves and adds the rise to the matching
 * achievement. Initialize picks the goal for each stat, takes a snapshot of everyone and then
 * subscribes to saves, arrivals and removals. Each save is compared with that person's snapshot,
 * which is then replaced. Goals and snapshots share one indexing, the number of the StatType.
 */
#include "life/goals/PersonStatsGoalsTracker.h"

#include "core/model/StatType.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonStatsData.h"
#include "progression/GoalsController.h"

namespace hw::life {

using core::StatType;

PersonStatsGoalsTracker::PersonStatsGoalsTracker(std::shared_ptr<people::AllPeopleDataContainer> people,
                                                 std::shared_ptr<progression::GoalsController> achievements)
    : people_(std::move(people)), achievements_(std::move(achievements)) {}

PersonStatsGoalsTracker::~PersonStatsGoalsTracker() {
    Dispose();
}

bool PersonStatsGoalsTracker::Read(int personId, Stats& out) const {
    std::shared_ptr<people::PersonDataContainer> person = people_->GetPersonDataContainer(personId);
    const auto& data = person ? person->AllPersonData() : nullptr;
    // On false, out is left as it was, so callers use it only after true.
    if (!data || !data->personStatsData) return false;
    out = {};
    out[static_cast<int>(StatType::Health)] = data->personStatsData->health;
    out[static_cast<int>(StatType::Happiness)] = data->personStatsData->happiness;
    out[static_cast<int>(StatType::Intellect)] = data->personStatsData->intellect;
    return true;
}

void PersonStatsGoalsTracker::Initialize() {
    if (!people_ || !achievements_) return;
    // One achievement per stat: the first of each.
    for (const core::BaseGoal& goal : achievements_->Goals()) {
        // The number becomes an array index, so only 1 to 3 pass: 0 is refused, and 4 would lie
        // past the end of the array.
        const int stat = static_cast<int>(goal.StatType);
        if (goal.Is(core::GoalKind::StatGoal) && stat > 0 && stat < static_cast<int>(goalOfStat_.size()) &&
            !goalOfStat_[static_cast<std::size_t>(stat)])
            goalOfStat_[static_cast<std::size_t>(stat)] = &goal;
    }
    // Snapshots are taken before subscribing, so the first save of a known person already has
    // something to be compared with.
    for (int id : people_->GetAllPeopleIds())
        if (Stats stats; Read(id, stats)) snapshots_[id] = stats;
    people_->OnSavePersonData().Subscribe([this](int id) { OnSaved(id); }).AddTo(subscriptions_);
    people_->OnAddPerson()
        .Subscribe([this](int id) {
            // A newcomer's starting stats become the baseline and don't count as a rise.
            if (Stats stats; Read(id, stats)) snapshots_[id] = stats;
        })
        .AddTo(subscriptions_);
    // Forgetting the person keeps old values from being compared with a later person under the
    // same id.
    people_->OnRemovePerson().Subscribe([this](int id) { snapshots_.erase(id); }).AddTo(subscriptions_);
}

void PersonStatsGoalsTracker::OnSaved(int personId) {
    Stats now;
    if (!Read(personId, now)) return;
    auto known = snapshots_.find(personId);
    // Without a snapshot there is no progress to count; this save only sets the baseline.
    if (known != snapshots_.end())
        for (StatType stat : {StatType::Intellect, StatType::Happiness, StatType::Health}) {
            const auto i = static_cast<std::size_t>(stat);
            const int rise = now[i] - known->second[i];
            if (rise > 0 && goalOfStat_[i]) achievements_->AddCollectProgress(*goalOfStat_[i], rise);
        }
    // The snapshot follows falls as well. From 40 to 55 adds 15, a drop to 50 adds nothing, and a
    // return to 55 adds 5 more.
    snapshots_[personId] = now;
}

void PersonStatsGoalsTracker::Dispose() {
    subscriptions_.Clear();
}

}  // namespace hw::life
