/*
 * Carries a lose reason through to the reload of the house. ExecutePendingLose reads the reason,
 * and ExecuteLose sends it to the bankruptcy event or to the popup; both paths lead to DoLose,
 * unless the event ends with the reason gone. A lose node in an event graph reaches DoLose
 * directly through the static handler. loseStarted_ lets one lose through per service, and a rent
 * visit is left for the reached house instead of being lost.
 */
#include "life/lose/LoseExecutionService.h"

#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "core/house/IRentVisit.h"
#include "core/time/TotalPlayTimeController.h"
#include "events/ActionCategoryType.h"
#include "events/EventGraphPlayer.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/nodes/FlowNodes.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "house/ChangeHouseService.h"
#include "life/flow/HouseFlowData.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/lose/LoseConditionService.h"
#include "life/lose/LosePopup.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ResetGameplayController.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

namespace {

// False once the flag is gone or the destructor has cleared it. Callbacks that may outlive the
// service test this before they touch its members.
bool IsAlive(const std::weak_ptr<bool>& alive) {
    auto token = alive.lock();
    return token && *token;
}

// The selected person, else the first of the house; -1 for an empty house.
int BankruptcyPersonId() {
    auto* household = people::HousePeopleContainer::Instance();
    if (!household) return -1;
    if (auto* selection = SelectInteractivePersonController::Instance())
        if (people::Person* person = selection->ActivePerson())
            if (household->GetPersonId(*person) >= 0) return household->GetPersonId(*person);
    // Also reached when the selected person has no id in this household, for which GetPersonId
    // gives a negative number.
    std::vector<int> ids = household->GetAllHousePeopleIds();
    return ids.empty() ? -1 : ids.front();
}

}  // namespace

LoseExecutionService::LoseExecutionService(std::shared_ptr<LoseConditionService> loseCondition,
                                           std::shared_ptr<HouseFlowData> houseFlowData,
                                           std::shared_ptr<people::ResetGameplayController> resetGameplay,
                                           std::shared_ptr<services::AnalyticsController> analytics,
                                           std::shared_ptr<ui::PopupManager> popupManager,
                                           std::shared_ptr<ui::ScreenManager> screenManager)
    : loseCondition_(std::move(loseCondition)),
      houseFlowData_(std::move(houseFlowData)),
      resetGameplay_(std::move(resetGameplay)),
      analytics_(std::move(analytics)),
      popupManager_(std::move(popupManager)),
      screenManager_(std::move(screenManager)) {
    instance_ = this;
    // The handler looks up instance_ at call time instead of capturing this, so a lose node
    // reaches the service constructed last.
    events::LoseNode::SetLoseHandler([](const std::string& loseReason) {
        if (instance_) instance_->DoLose(loseReason);
    });
}

LoseExecutionService::~LoseExecutionService() {
    *alive_ = false;
    // If a newer service has already registered itself, destroying the older one must leave the
    // newer handler in place.
    if (instance_ == this) {
        instance_ = nullptr;
        events::LoseNode::SetLoseHandler(nullptr);
    }
}

// True means the lose has been used up by ending the visit, and the caller must stop there.
bool LoseExecutionService::LeaveRentVisit() {
    if (!core::IRentVisit::IsActive()) return false;
    platform::Log::Warning("[LoseExecutionService] A lose during a rent visit: back to the reached house.");
    if (auto* graphs = events::GraphsActionSystemController::Instance()) graphs->AbandonActiveGraph();
    if (auto* changeHouse = house::ChangeHouseService::Instance())
        changeHouse->ChangeHouse(core::HouseIndexContainer::PrefsHouseIndex());
    return true;
}

void LoseExecutionService::ExecuteLose(LoseReasonType reason, std::function<void()> onAverted) {
    // None is let past this check, so a call without a lose does not end a rent visit.
    if (reason != LoseReasonType::None && LeaveRentVisit()) return;
    switch (reason) {
        case LoseReasonType::NoMoney:
            PlayBankruptcy(std::move(onAverted));
            break;
        case LoseReasonType::NoAdultPeople:
            ShowLosePopup(kNoAdultReason);
            break;
        case LoseReasonType::None:
            break;
    }
}

void LoseExecutionService::ExecutePendingLose(const LoseConditionService* loseCondition,
                                              LoseExecutionService* loseExecution,
                                              std::function<void()> onNoLose) {
    const LoseReasonType reason = loseCondition ? loseCondition->LoseReason().Value() : LoseReasonType::None;
    // Without a service to carry out the lose, the caller's flow goes on as if there were none.
    // Otherwise onNoLose is handed over and runs only if the bankruptcy event averts the lose.
    if (reason == LoseReasonType::None || !loseExecution) {
        if (onNoLose) onNoLose();
        return;
    }
    loseExecution->ExecuteLose(reason, std::move(onNoLose));
}

void LoseExecutionService::PlayBankruptcy(std::function<void()> onAverted) {
    auto* graphs = events::GraphsActionSystemController::Instance();
    auto* registry = events::CategoryGroupRegistry::Instance();
    std::shared_ptr<events::BaseCategoryGroup> danger =
        registry ? registry->Get(events::ActionCategoryType::Danger) : nullptr;
    std::shared_ptr<events::BaseGraph> graph =
        houseFlowData_ ? events::EventGraphPlayer::LoadGraph(houseFlowData_->BankruptcyGraph) : nullptr;
    const int personId = BankruptcyPersonId();
    if (graph) graph->Initialize();
    std::weak_ptr<bool> alive = alive_;
    // The event needs the graph, the player, the danger group and a person; an id of -1 from an
    // empty house rules it out. The callback holds the graph, which keeps it alive until the event
    // ends, and disposes it even when the service is gone by then.
    const bool played = graph && graphs && danger && personId >= 0 &&
                        graphs->PlayGraph(graph, danger, personId, [this, alive, graph, onAverted] {
                            graph->Dispose();
                            if (IsAlive(alive)) OnBankruptcyEnded(onAverted);
                        });
    if (played) return;
    // The end callback is not relied on when the event did not play, so the initialized graph is
    // released here.
    if (graph) graph->Dispose();
    // Without the event to play, the family loses all the same.
    platform::Log::Warning(
        "[LoseExecutionService] The bankruptcy event cannot play; the lose goes on without it.");
    DoLose(kNoMoneyReason);
}

void LoseExecutionService::OnBankruptcyEnded(const std::function<void()>& onAverted) {
    // A lose node inside the event may already have run DoLose; the end of the event must then
    // neither avert nor repeat it.
    if (loseStarted_) return;
    // Read afresh, because the event can change the balance: if it lifts the money back to the
    // limit and an adult is left, the reason is None and onAverted runs.
    const LoseReasonType reason =
        loseCondition_ ? loseCondition_->LoseReason().Value() : LoseReasonType::None;
    if (reason != LoseReasonType::None) {
        DoLose(kNoMoneyReason);
        return;
    }
    if (onAverted) onAverted();
}

void LoseExecutionService::ShowLosePopup(const std::string& loseReason) {
    if (popupShown_ || loseStarted_) return;
    // Not reset afterwards, so later calls do not stack a second popup while the first waits to be
    // closed.
    popupShown_ = true;
    if (auto* camera = ui::CameraController::Instance())
        if (auto* freeCamera = camera->FreeCameraHandler()) freeCamera->StopFreeCamera();
    if (screenManager_)
        if (auto* screen = screenManager_->GetScreen<ui::GameScreen>()) screen->HideViews(true);
    // Comes before the popup is shown; afterwards it would also stop any tween the popup starts
    // while opening.
    platform::TweenManager::KillEverything();

    LosePopup* popup = popupManager_ ? popupManager_->ShowPopup<LosePopup>() : nullptr;
    if (!popup) {
        // A popup that cannot open must not keep the family from its new start.
        platform::Log::Error("[LoseExecutionService] The lose popup could not open.");
        DoLose(loseReason);
        return;
    }
    // DoLose reloads the house; the loading scene is not loaded a second time here.
    std::weak_ptr<bool> alive = alive_;
    // The id exists only once SubscribeOnClose has returned, but the callback needs it, so both
    // share this cell.
    auto closeId = std::make_shared<ui::BaseView::EventId>(0);
    platform::WeakRef<LosePopup> view(popup);
    *closeId = popup->SubscribeOnClose([this, alive, view, closeId, loseReason] {
        // Unsubscribes on the first close, so a further close of the same popup does not call back
        // again. The weak reference covers a popup that is already gone.
        if (LosePopup* closed = view.Get()) closed->UnsubscribeOnClose(*closeId);
        if (IsAlive(alive)) DoLose(loseReason);
    });
}

void LoseExecutionService::DoLose(const std::string& loseReason) {
    // loseStarted_ stays false when a rent visit is left, so a real lose can still follow later.
    if (loseStarted_ || LeaveRentVisit()) return;
    // Set before the graph is abandoned, so a lose or an event end triggered from within that call
    // returns at once.
    loseStarted_ = true;
    // A lose node calls from inside the bankruptcy event; the reloaded house must find no event playing.
    if (auto* graphs = events::GraphsActionSystemController::Instance()) graphs->AbandonActiveGraph();
    // Runs before the analytics record, which reads LoseIndex afterwards, and before the house
    // change, so both see the lose state already set.
    if (resetGameplay_) resetGameplay_->SetupLose(true);
    // The current house is reloaded, unlike in LeaveRentVisit, which goes to the stored index.
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    if (analytics_)
        analytics_->RecordLose(loseReason, houseIndex, resetGameplay_ ? resetGameplay_->LoseIndex() : 0,
                               core::TotalPlayTimeController::Current());
    if (auto* changeHouse = house::ChangeHouseService::Instance()) {
        changeHouse->ChangeHouse(houseIndex);
    } else {
        platform::Log::Error("[LoseExecutionService] No house change service: the house is not reloaded.");
    }
}

}  // namespace hw::life
