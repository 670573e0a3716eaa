/*
 * Hands out the first graph of the category's list whose CanProcess accepts the person, going
 * through the list from the front on each request. Since completion leaves no trace, list order
 * and CanProcess alone decide what comes up.
 */
#include "events/selection/DangerCategoryGroup.h"

#include "events/graph/BaseGraph.h"

namespace hw::events {

DangerCategoryGroup::DangerCategoryGroup(std::shared_ptr<const DangerCategoryData> data)
    : data_(std::move(data)) {
    // The other methods read data_ without a null check, so a missing asset is replaced by a
    // default one here.
    if (!data_) data_ = std::make_shared<DangerCategoryData>();
}

void DangerCategoryGroup::Initialize() {
    // Graphs not read yet are initialised when the list is first read.
    for (const auto& graph : data_->graphs.Loaded())
        if (graph) graph->Initialize();
}

void DangerCategoryGroup::Dispose() {
    for (const auto& graph : data_->graphs.Loaded())
        if (graph) graph->Dispose();
}

bool DangerCategoryGroup::TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) {
    graph = nullptr;
    for (const auto& candidate : data_->graphs.Get()) {
        if (candidate && candidate->CanProcess(personId)) {
            graph = candidate;
            return true;
        }
    }
    return false;
}

void DangerCategoryGroup::MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) {
    (void)personId;
    (void)graph;
}

}  // namespace hw::events
