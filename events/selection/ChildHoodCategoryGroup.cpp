/*
 * Offers childhood events to a person whose age fits the asset's range and raises that person's
 * level after each completed one. The level lives in the person's own data, so children advance
 * independently through the one list held by the asset's stage.
 */
#include "events/selection/ChildHoodCategoryGroup.h"

#include "events/graph/BaseGraph.h"
#include "events/selection/StoredPerson.h"

namespace hw::events {

void ChildHoodCategoryGroup::Initialize() {
    data_->stage.Initialize();
}

void ChildHoodCategoryGroup::Dispose() {
    data_->stage.Dispose();
}

bool ChildHoodCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return false;
    const int age = person->personMainData->age;
    // Both ends belong to the range: with 3 to 6, ages 3 and 6 pass.
    if (age < data_->minAge || age > data_->maxAge) return false;
    std::shared_ptr<BaseGraph> candidate =
        data_->stage.Pick(person->personChildHoodData->childHoodLevel, personId);
    if (!candidate || !candidate->CanProcess(personId)) return false;
    graph = std::move(candidate);
    return true;
}

void ChildHoodCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>&) {
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return;
    // The level is raised first, so completing an event at level 2 records step 3.
    const int level = ++person->personChildHoodData->childHoodLevel;
    RecordNarrativeStep(EnumName(data_->ActionCategoryType), "", level);
}

std::vector<std::shared_ptr<BaseGraph>> ChildHoodCategoryGroup::ReferencedGraphs() const {
    return data_->stage.graphs.Get();
}

}  // namespace hw::events
