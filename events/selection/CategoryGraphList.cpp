/*
 * Holds graph names until the list is first read, then loads them and appends the initialised
 * graphs in the order of their names.
 */
#include "events/selection/CategoryGraphList.h"

#include <algorithm>

#include "events/graph/BaseGraph.h"

namespace hw::events {

void CategoryGraphList::Defer(std::vector<std::string> names, Source source) {
    deferred_.insert(deferred_.end(), std::make_move_iterator(names.begin()),
                     std::make_move_iterator(names.end()));
    // One source serves all the waiting names, so a second Defer before the first read replaces
    // the loader for the earlier names too.
    source_ = std::move(source);
}

void CategoryGraphList::DropDeferred(const std::function<bool(const std::string&)>& drop) {
    deferred_.erase(std::remove_if(deferred_.begin(), deferred_.end(), drop), deferred_.end());
}

const CategoryGraphList::Graphs& CategoryGraphList::Get() const {
    if (deferred_.empty()) return graphs_;
    // Taken out first: a loader that reads this list again sees it complete instead of recursing.
    std::vector<std::string> names = std::move(deferred_);
    // A moved-from vector need not be empty, so this clear is what makes a nested read take the
    // early return.
    deferred_.clear();
    Source source = std::move(source_);
    source_ = nullptr;
    if (!source) return graphs_;
    for (const std::string& name : names) {
        if (std::shared_ptr<BaseGraph> graph = source(name)) {
            graph->Initialize();
            graphs_.push_back(std::move(graph));
        }
    }
    return graphs_;
}

}  // namespace hw::events
