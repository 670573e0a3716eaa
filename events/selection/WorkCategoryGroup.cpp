/*
 * Chooses and advances job events by a person's work type and work level. The type selects an
 * entry of the category's data, and that entry's stage picks the graph for the level. After the
 * event MarkGraphCompleted raises the level, which moves the next pick along, and reports the
 * progress to analytics.
 */
#include "events/selection/WorkCategoryGroup.h"

#include <algorithm>

#include "core/house/HouseIndexContainer.h"
#include "core/time/TotalPlayTimeController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/StoredPerson.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {

void WorkCategoryGroup::Initialize() {
    for (const auto& entry : data_->graphsData) entry.stage.Initialize();
}

void WorkCategoryGroup::Dispose() {
    for (const auto& entry : data_->graphsData) entry.stage.Dispose();
}

// The first entry with the type wins. The pointer leads into the data's own list, so it holds only
// while that list is unchanged; null means the type has no events.
const WorkCategoryData::GraphsData* WorkCategoryGroup::EntryOf(core::WorkType workType) const {
    const auto entry = std::find_if(data_->graphsData.begin(), data_->graphsData.end(),
                                    [workType](const auto& stage) { return stage.workType == workType; });
    return entry == data_->graphsData.end() ? nullptr : &*entry;
}

bool WorkCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    // Cleared up front so that every false return leaves the caller with null. The candidate is
    // handed over only once CanProcess has agreed.
    graph = nullptr;
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return false;
    const core::WorkType workType = person->personWorkData->workType;
    // Only None is turned away here; a type that IsJob rejects can still have an entry and events
    // of its own.
    if (workType == core::WorkType::None) return false;
    const WorkCategoryData::GraphsData* entry = EntryOf(workType);
    if (entry == nullptr) return false;
    std::shared_ptr<BaseGraph> candidate = entry->stage.Pick(person->personWorkData->workLevel, personId);
    if (!candidate || !candidate->CanProcess(personId)) return false;
    graph = std::move(candidate);
    return true;
}

void WorkCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) {
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return;
    people::PersonWorkData& work = *person->personWorkData;
    if (IsJob(work.workType)) {
        const WorkCategoryData::GraphsData* entry = EntryOf(work.workType);
        // Read before the level is raised below: level 0 means the job's first event has just been
        // played. At a later level, only the stage's last graph counts as completing the
        // profession, and started is then reported as false.
        const bool started = work.workLevel == 0;
        const bool completed = !started && entry != nullptr && entry->stage.IsLast(graph);
        if (started || completed)
            if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
                analytics->RecordProfessionProgress(core::HouseIndexContainer::Instance().HouseIndex(),
                                                    core::EnumName(work.workType), started,
                                                    core::TotalPlayTimeController::Current());
    }
    ++work.workLevel;
    // The raised level is reported, so a person's first event at level 0 is recorded as step level
    // 1.
    RecordNarrativeStep(EnumName(data_->ActionCategoryType), core::EnumName(work.workType), work.workLevel);
}

std::vector<std::shared_ptr<BaseGraph>> WorkCategoryGroup::ReferencedGraphs() const {
    return AllStageGraphs(data_->graphsData);
}

}  // namespace hw::events
