/*
 * Turns a person's level into a graph of one life stage. Below the list size the level is a plain
 * index; from there on Pick loops over the list without the notLoopGraphs entries. Initialize and
 * Dispose reach just the loaded graphs.
 */
#include "events/selection/LifeStageCategoryData.h"

#include <algorithm>

#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"

namespace hw::events {

std::shared_ptr<BaseGraph> LifeStageGraphs::Pick(int level, int seed) const {
    const CategoryGraphList::Graphs& all = graphs.Get();
    // A negative stored level would index before the list; it counts as the start.
    const int safeLevel = std::max(0, level);
    const int count = static_cast<int>(all.size());
    // A copy, because filtering and shuffling below must leave the stage's own list alone.
    CategoryGraphList::Graphs list = all;
    int index = safeLevel;
    if (safeLevel >= count) {
        const CategoryGraphList::Graphs& kept = notLoopGraphs.Get();
        if (!kept.empty())
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&kept](const std::shared_ptr<BaseGraph>& graph) {
                                          return std::find(kept.begin(), kept.end(), graph) != kept.end();
                                      }),
                       list.end());
        // Also catches a stage without graphs, since a count of 0 sends every level into this
        // branch.
        if (list.empty()) return nullptr;
        // With 5 graphs of which 2 are kept out, level 5 gives index 0 and level 9 gives 4 % 3 =
        // 1.
        index = (safeLevel - count) % static_cast<int>(list.size());
    }
    // Shuffled after the filtering, so index fits the list in either phase.
    if (categorySelectionType == CategorySelectionType::Random)
        list = BaseCategoryGroup::ShuffleList(seed, list);
    return list[static_cast<std::size_t>(index)];
}

void LifeStageGraphs::Initialize() const {
    for (const auto& graph : graphs.Loaded())
        if (graph) graph->Initialize();
}

void LifeStageGraphs::Dispose() const {
    for (const auto& graph : graphs.Loaded())
        if (graph) graph->Dispose();
}

bool LifeStageGraphs::IsLast(const std::shared_ptr<BaseGraph>& graph) const {
    return !graphs.Get().empty() && graphs.Get().back() == graph;
}

bool LifeStageGraphs::Contains(const std::shared_ptr<BaseGraph>& graph) const {
    return std::find(graphs.Get().begin(), graphs.Get().end(), graph) != graphs.Get().end();
}

}  // namespace hw::events
