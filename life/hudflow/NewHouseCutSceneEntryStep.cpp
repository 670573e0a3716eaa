/*
 * Plays the cut scene of a newly unlocked house through the event system and lets the entry flow
 * go on when it ends. The unlock flag is consumed at the start of Run. If the scene cannot be
 * started, the step completes immediately, so the flow is not held up.
 */
#include "life/hudflow/NewHouseCutSceneEntryStep.h"

#include <string>

#include "events/ActionCategoryType.h"
#include "events/EventGraphPlayer.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "life/flow/HouseFlowData.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ResetGameplayController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

NewHouseCutSceneEntryStep::NewHouseCutSceneEntryStep(
    std::shared_ptr<people::ResetGameplayController> resetGameplay,
    std::shared_ptr<HouseFlowData> houseFlowData, std::shared_ptr<ui::ScreenManager> screenManager)
    : resetGameplay_(std::move(resetGameplay)),
      houseFlowData_(std::move(houseFlowData)),
      screenManager_(std::move(screenManager)) {}

bool NewHouseCutSceneEntryStep::CanRun() const {
    return resetGameplay_ && resetGameplay_->IsUnlockNewHouse;
}

void NewHouseCutSceneEntryStep::Run(std::function<void()> onComplete) {
    // Cleared before anything can fail, so a scene that does not start is not tried again on the
    // next entry.
    if (resetGameplay_) resetGameplay_->IsUnlockNewHouse = false;
    std::shared_ptr<events::BaseGraph> graph =
        houseFlowData_ ? events::EventGraphPlayer::LoadGraph(houseFlowData_->StartNewHouseGraph) : nullptr;
    if (graph) graph->Initialize();
    if (screenManager_) {
        if (auto* screen = screenManager_->GetScreen<ui::GameScreen>()) screen->HideViews(true);
    }

    auto* graphs = events::GraphsActionSystemController::Instance();
    auto* registry = events::CategoryGroupRegistry::Instance();
    auto* household = people::HousePeopleContainer::Instance();
    std::shared_ptr<events::BaseCategoryGroup> danger =
        registry ? registry->Get(events::ActionCategoryType::Danger) : nullptr;
    // No household gives an empty list, which is treated below like a house without people.
    std::vector<int> ids = household ? household->GetAllHousePeopleIds() : std::vector<int>{};
    // Without a graph, a group or a person there is no cut scene to wait for; the visit goes on.
    const bool played = graph && graphs && danger && !ids.empty() &&
                        graphs->PlayGraph(graph, danger, ids.front(), [graph, onComplete] {
                            graph->Dispose();
                            if (onComplete) onComplete();
                        });
    // From here the callback owns the ending; going on would dispose the graph and complete the
    // flow while the scene is running.
    if (played) return;
    if (graph) graph->Dispose();
    if (onComplete) onComplete();
}

}  // namespace hw::life
