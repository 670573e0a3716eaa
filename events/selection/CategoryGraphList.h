#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hw::events {

class BaseGraph;

// The graphs of a category. A list read from content keeps the graph names and loads them the first time
// the list is read, so that starting the game does not parse every event graph before any event is asked
// for. A name that does not load then is left out of the list (its loader logs why), as it would be when
// loaded at once. Graphs loaded on a read are initialised, as a group initialises its list when created.
class CategoryGraphList {
  public:
    using Graphs = std::vector<std::shared_ptr<BaseGraph>>;
    using Source = std::function<std::shared_ptr<BaseGraph>(const std::string&)>;

    // Names to load with source on the first read, after the graphs already in the list.
    void Defer(std::vector<std::string> names, Source source);
    // The names still waiting for the first read.
    const std::vector<std::string>& DeferredNames() const { return deferred_; }
    // Forgets the waiting names for which drop is true (a graph file known to be missing).
    void DropDeferred(const std::function<bool(const std::string&)>& drop);

    // The whole list; loads the waiting names first.
    const Graphs& Get() const;
    // The graphs loaded so far, without loading the rest.
    const Graphs& Loaded() const { return graphs_; }

    void push_back(std::shared_ptr<BaseGraph> graph) { graphs_.push_back(std::move(graph)); }
    std::size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }

  private:
    mutable Graphs graphs_;
    mutable std::vector<std::string> deferred_;
    mutable Source source_;
};

}  // namespace hw::events
