/*
 * Finds the stage matching the person's relationship type and lets it pick a graph by relationship
 * level. Completing a graph raises the level or, at the end of a stage that does not repeat, moves
 * on to the next stage. The resulting type and level are copied to the partner, so a couple
 * advances together whichever of them played.
 */
#include "events/selection/RelationshipCategoryGroup.h"

#include <algorithm>

#include "events/graph/BaseGraph.h"
#include "events/selection/StoredPerson.h"

namespace hw::events {

void RelationshipCategoryGroup::Initialize() {
    for (const auto& entry : data_->graphsData) entry.stage.Initialize();
}

void RelationshipCategoryGroup::Dispose() {
    for (const auto& entry : data_->graphsData) entry.stage.Dispose();
}

bool RelationshipCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return false;
    const people::PersonRelationshipData& relationship = *person->personRealtionshipData;
    // The first entry with the type wins; a type without an entry gets no graph.
    const auto entry =
        std::find_if(data_->graphsData.begin(), data_->graphsData.end(), [&relationship](const auto& stage) {
            return stage.relationshipType == relationship.relationshipType;
        });
    if (entry == data_->graphsData.end()) return false;
    // Partners share one order.
    const int partnerId = person->personConnectPeopleData->partnerId;
    // The sum is the same from either side: persons 3 and 8 both use seed 11. Without a stored
    // partner the person's own id serves.
    const int seed = StoredPerson(partnerId) ? personId + partnerId : personId;
    std::shared_ptr<BaseGraph> candidate = entry->stage.Pick(relationship.relationshipLevel, seed);
    if (!candidate || !candidate->CanProcess(personId)) return false;
    graph = std::move(candidate);
    return true;
}

void RelationshipCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) {
    const std::shared_ptr<people::AllPersonData> person = StoredPerson(personId);
    if (!person) return;
    const auto& entries = data_->graphsData;
    // The stage is looked up by the graph, not by the person's present type, so a type changed in
    // the meantime does not alter which stage is advanced. A graph listed in several stages counts
    // for the first.
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&graph](const auto& stage) { return stage.stage.Contains(graph); });
    // A graph no stage lists cannot be recorded.
    if (entry == entries.end()) return;
    people::PersonRelationshipData& relationship = *person->personRealtionshipData;
    // A repeating stage keeps counting past its last graph, and Pick turns the higher level into a
    // loop.
    if (!entry->stage.IsLast(graph) || entry->categoryCompleteType == CategoryCompleteType::Repeat) {
        ++relationship.relationshipLevel;
    } else {
        // After the last entry the walk returns to the first: with three stages, finishing the
        // third leads to entry 0. The level restarts because it indexes the new stage's list.
        const auto next = std::next(entry) == entries.end() ? entries.begin() : std::next(entry);
        relationship.relationshipType = next->relationshipType;
        relationship.relationshipLevel = 0;
    }
    const int partnerId = person->personConnectPeopleData->partnerId;
    if (const std::shared_ptr<people::AllPersonData> partner = StoredPerson(partnerId)) {
        // Both values are copied even if the partner stood elsewhere, as Pick needs the same type
        // and level to give both the same graph.
        partner->personRealtionshipData->relationshipType = relationship.relationshipType;
        partner->personRealtionshipData->relationshipLevel = relationship.relationshipLevel;
        SaveStoredPerson(partnerId, partner);
    }
    // Recorded after the change, so finishing a stage reports the new type with level 0.
    RecordNarrativeStep(EnumName(data_->ActionCategoryType), core::EnumName(relationship.relationshipType),
                        relationship.relationshipLevel);
}

std::vector<std::shared_ptr<BaseGraph>> RelationshipCategoryGroup::ReferencedGraphs() const {
    // A graph shared by several stages appears once.
    return AllStageGraphs(data_->graphsData);
}

}  // namespace hw::events
