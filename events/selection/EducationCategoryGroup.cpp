/*
 * Chooses a school graph by matching the person's age to a bracket and using the education level
 * as the index into that bracket's graphs. TryGetGraphForPerson also moves the person along: it
 * enters a new stage at level 0, lifts a lagging level to that of a sibling, and turns a person
 * past the last bracket into a graduate. MarkGraphCompleted then raises the level, which makes the
 * next request reach the following graph.
 */
#include "events/selection/EducationCategoryGroup.h"

#include <algorithm>

#include "events/graph/BaseGraph.h"
#include "events/selection/StoredPerson.h"

namespace hw::events {

void EducationCategoryGroup::Initialize() {
    for (const auto& bracket : data_->graphsData) bracket.stage.Initialize();
}

void EducationCategoryGroup::Dispose() {
    for (const auto& bracket : data_->graphsData) bracket.stage.Dispose();
}

bool EducationCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return false;
    people::PersonEducationData& education = *person->personEducationData;
    if (education.educationType == core::EducationType::Graduate) return false;
    const int age = person->personMainData->age;
    // Both ends count and the first match wins: with brackets 6 to 10 and 10 to 14, age 10 gets
    // the first.
    const auto bracket =
        std::find_if(data_->graphsData.begin(), data_->graphsData.end(),
                     [age](const auto& entry) { return age >= entry.minAge && age <= entry.maxAge; });
    if (bracket == data_->graphsData.end()) {
        // Brackets are listed by rising age, so the last maxAge marks the end of school. An age
        // below the first bracket or in a gap between two just gets no graph.
        if (!data_->graphsData.empty() && age > data_->graphsData.back().maxAge) {
            education.educationType = core::EducationType::Graduate;
            // Someone who already has a work type keeps it.
            if (person->personWorkData->workType == core::WorkType::None)
                person->personWorkData->workType = core::WorkType::LookingForWork;
            SaveStoredPerson(personId, person);
        }
        return false;
    }
    int level = 0;
    if (education.educationType == bracket->educationType) {
        level = std::max(0, education.educationLevel);
        // Once the person has played a graph of the stage, it catches up with the furthest sibling in it.
        if (level >= 1) {
            // With an own level of 1 and a sibling of the same stage at 3, the level becomes 3. At
            // level 0 this is skipped, so everyone starts with the stage's first graph.
            for (int otherId : StoredPeopleIds())
                if (const auto other = StoredPerson(otherId);
                    other && other->personEducationData->educationType == education.educationType)
                    level = std::max(level, other->personEducationData->educationLevel);
            if (level >= static_cast<int>(bracket->stage.graphs.size())) return false;
            education.educationLevel = level;
        }
    } else {
        // A stage entered now starts over; a level carried from the previous stage would skip
        // graphs of this one.
        education.educationType = bracket->educationType;
        education.educationLevel = 0;
    }
    const auto& graphs = bracket->stage.graphs.Get();
    if (level >= static_cast<int>(graphs.size())) return false;
    // The level indexes the shuffled list, so the walk relies on the same person id giving the
    // same order each time.
    const std::shared_ptr<BaseGraph> candidate =
        bracket->stage.categorySelectionType == CategorySelectionType::Random
            ? ShuffleList(personId, graphs)[static_cast<std::size_t>(level)]
            : graphs[static_cast<std::size_t>(level)];
    // A refused graph is not skipped: the level stays, and the same graph is tried at the next
    // request.
    if (!candidate || !candidate->CanProcess(personId)) return false;
    graph = candidate;
    return true;
}

void EducationCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>&) {
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return;
    const int level = ++person->personEducationData->educationLevel;
    RecordNarrativeStep(EnumName(data_->ActionCategoryType),
                        core::EnumName(person->personEducationData->educationType), level);
}

std::vector<std::shared_ptr<BaseGraph>> EducationCategoryGroup::ReferencedGraphs() const {
    return AllStageGraphs(data_->graphsData);
}

}  // namespace hw::events
