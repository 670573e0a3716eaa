/*
 * Plays a single event graph, chosen by name, outside the normal category selection.
 * PlayForLowestPersonId loads and initialises the graph, then hands it to the graphs controller
 * with the Danger group and a person id. The caller gets a Disposable that ends the graph; an
 * empty one means that nothing was started.
 */
#include "events/EventGraphPlayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "events/ActionCategoryType.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/engine/ContentPaths.h"
#include "platform/graph/GraphLoader.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/runtime/Log.h"

namespace hw::events {

EventGraphPlayer::EventGraphPlayer(std::shared_ptr<GraphsActionSystemController> graphs,
                                   std::shared_ptr<CategoryGroupRegistry> categories)
    : graphs_(std::move(graphs)), categories_(std::move(categories)) {
    Publish(this);
}

EventGraphPlayer::~EventGraphPlayer() {
    Withdraw(this);
}

// Parses the file anew on each call and shares nothing with the cache of CategoryGroupsLoader, so
// each caller gets a graph of its own and may dispose it freely.
std::shared_ptr<BaseGraph> EventGraphPlayer::LoadGraph(const std::string& name) {
    if (name.empty()) return nullptr;
    platform::NodeRegistry nodes;
    RegisterEventNodes(nodes);
    std::string error;
    auto asset = platform::GraphLoader(nodes).FromFile(
        platform::ContentPaths::Resolve("graphs/" + name + ".json").string(), error);
    if (!asset) {
        platform::Log::Error("[Graphs] " + error);
        return nullptr;
    }
    return std::make_shared<BaseGraph>(std::move(asset));
}

platform::Disposable EventGraphPlayer::PlayForLowestPersonId(const std::string& graphName) {
    std::shared_ptr<BaseGraph> graph = LoadGraph(graphName);
    if (!graph) return {};
    graph->Initialize();
    std::shared_ptr<BaseCategoryGroup> danger =
        categories_ ? categories_->Get(ActionCategoryType::Danger) : nullptr;
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    const std::vector<int> ids = household ? household->GetAllHousePeopleIds() : std::vector<int>{};
    // The order of the tests matters: ids must be known to be non-empty before min_element is
    // dereferenced. For the ids 7, 3 and 5 the graph is played for person 3.
    if (!graphs_ || !danger || ids.empty() ||
        !graphs_->PlayGraph(graph, danger, *std::min_element(ids.begin(), ids.end()), nullptr)) {
        // The graph was initialised before these checks, so a failed start has to dispose it here;
        // the caller gets no handle to do it with.
        graph->Dispose();
        return {};
    }
    // The captured shared_ptr keeps the graph alive for as long as the caller holds the handle.
    return platform::Disposable([graph] { graph->Dispose(); });
}

}  // namespace hw::events
