#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/ActionCategoryType.h"
#include "platform/ui/LocalizedString.h"

namespace hw::events {

class BaseGraph;

// Serves one event category: knows its graphs, picks the graph a household member plays next and records
// progress when one is completed.
class BaseCategoryGroup {
  public:
    virtual ~BaseCategoryGroup() = default;

    // Indexes the graphs and loads saved progress.
    virtual void Initialize() = 0;
    virtual events::ActionCategoryType ActionCategoryType() const = 0;
    virtual const std::string& ActionCategoryName() const = 0;
    virtual const platform::LocalizedString& ActionCategoryLocalizedName() const = 0;
    // Forgets progress after a lose.
    virtual void SetupLose() {}
    // The graph this person would play now, if any.
    virtual bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) = 0;
    virtual void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) = 0;
    // Writes progress kept in memory.
    virtual void Save() {}
    // Releases the graphs.
    virtual void Dispose() = 0;
    // Every graph the group can play, in its list order (the developer panel lists them).
    virtual std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const { return {}; }

    // Walks the person rotation from whose turn it is, asking each household member once; null (with the
    // starting person's id, -1 for an empty house) when nobody has a graph.
    std::shared_ptr<BaseGraph> GetGraph(int& personId);
    // A copy in a seeded order that is the same for the same id and list every time.
    static std::vector<std::shared_ptr<BaseGraph>> ShuffleList(
        int id, const std::vector<std::shared_ptr<BaseGraph>>& graphs);
};

// The group's text form in logs: its category's name.
std::string ToString(const BaseCategoryGroup* group);

}  // namespace hw::events
