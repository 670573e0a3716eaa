/*
 * Finds the household member for whom a group has a graph to play, and shuffles graph lists in a
 * repeatable order.
 */
#include "events/selection/BaseCategoryGroup.h"

#include <utility>

#include "events/selection/SelectPersonForCategory.h"
#include "events/selection/SubtractiveRandom.h"
#include "platform/runtime/Log.h"

namespace hw::events {

std::shared_ptr<BaseGraph> BaseCategoryGroup::GetGraph(int& personId) {
    SelectPersonForCategory* rotation = SelectPersonForCategory::Instance();
    const int start = rotation ? rotation->GetCurrentPersonId() : -1;
    personId = start;
    // An event needs someone to play it for.
    if (start < 0) {
        platform::Log::Warning("[Categories] No person in the house for " + ActionCategoryName());
        return nullptr;
    }
    int person = start;
    // A null rotation has already returned above, because it leaves start at -1. The loop ends on
    // a graph or when the rotation is back at start, so GetNextPersonId has to lead back to that
    // id.
    do {
        std::shared_ptr<BaseGraph> graph;
        if (TryGetGraphForPerson(person, graph) && graph) {
            personId = person;
            return graph;
        }
        person = rotation->GetNextPersonId(person);
    } while (person != start);
    return nullptr;
}

std::vector<std::shared_ptr<BaseGraph>> BaseCategoryGroup::ShuffleList(
    int id, const std::vector<std::shared_ptr<BaseGraph>>& graphs) {
    std::vector<std::shared_ptr<BaseGraph>> copy = graphs;
    SubtractiveRandom random(id);
    // Fills the copy from the back: for four graphs, n is 4, 3 and 2 at the draws, and the drawn
    // graphs land in slots 3, 2 and 1. Another number or order of draws would give a different
    // sequence for the same id.
    for (int n = static_cast<int>(copy.size()); n > 1;) {
        const int k = random.Next(0, n);
        --n;
        std::swap(copy[static_cast<std::size_t>(n)], copy[static_cast<std::size_t>(k)]);
    }
    return copy;
}

std::string ToString(const BaseCategoryGroup* group) {
    return group ? group->ActionCategoryName() : std::string();
}

}  // namespace hw::events
