/*
 * Plays one cut-scene graph as a house action and reports how it went. Run goes through a chain of
 * conditions (feature unlocked, category registered, graph available) and then hands the graph to
 * the graphs controller with a callback for its end. Every way out of Run leads to a completion
 * signal: false at once when nothing plays, true from the callback when the graph has ended.
 */
#include "life/house_events/CutScenesHouseAction.h"

#include <string>

#include "core/time/TotalPlayTimeController.h"
#include "events/ActionCategoryType.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::life {

CutScenesHouseAction::CutScenesHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                           std::shared_ptr<services::AnalyticsController> analytics,
                                           std::shared_ptr<events::GraphsActionSystemController> graphs,
                                           std::shared_ptr<events::CategoryGroupRegistry> registry)
    : trophyRoad_(std::move(trophyRoad)),
      analytics_(std::move(analytics)),
      graphs_(std::move(graphs)),
      registry_(std::move(registry)) {}

CutScenesHouseAction::~CutScenesHouseAction() {
    *alive_ = false;
}

void CutScenesHouseAction::Run() {
    // A missing trophy road counts as locked.
    const bool unlocked =
        trophyRoad_ && trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::CutScene);
    std::shared_ptr<events::BaseCategoryGroup> group =
        unlocked && registry_ ? registry_->Get(events::ActionCategoryType::CutScene) : nullptr;
    int personId = -1;
    std::shared_ptr<events::BaseGraph> graph = group ? group->GetGraph(personId) : nullptr;
    if (!graph || !graphs_) {
        // Completion is signalled even though nothing ran, so a listener waiting for this action
        // can go on.
        onCompleted_.OnNext(false);
        return;
    }
    const std::string name = graph->name();
    // Raised before PlayGraph, so that if the graph ended inside that call, the callback's false
    // would still be the last value set.
    isActive_.SetValue(true);
    if (analytics_) analytics_->RecordCutSceneProgress(name, true, core::TotalPlayTimeController::Current());
    // The callback may outlive this action. It checks the token before touching any member, and
    // holds it weakly so as not to keep it alive.
    std::weak_ptr<bool> alive = alive_;
    const bool played = graphs_->PlayGraph(graph, group, personId, [this, alive, name] {
        auto token = alive.lock();
        if (!token || !*token) return;
        if (analytics_)
            analytics_->RecordCutSceneProgress(name, false, core::TotalPlayTimeController::Current());
        // The flag falls before completion is announced, so a listener that reacts by reading
        // IsActive finds it false.
        isActive_.SetValue(false);
        onCompleted_.OnNext(true);
    });
    // A refused play (another event holds the screen) must not hold the loop.
    if (!played) {
        isActive_.SetValue(false);
        onCompleted_.OnNext(false);
    }
}

}  // namespace hw::life
