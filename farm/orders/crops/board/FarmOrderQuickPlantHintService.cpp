/*
 * Finds an empty plot that suits a crop, moves the camera to it and keeps a pointing hand and a
 * plot menu override up until the hint ends. TryStartHintFlow checks that a plot exists and starts
 * the RunHint coroutine, which advances by polling a HintState that the camera and swipe callbacks
 * write to. The hand, the override and the swipe handler live in objects outside this service, so
 * EndHint takes them down on the normal end, on a restart and on Dispose.
 */
#include "farm/orders/crops/board/FarmOrderQuickPlantHintService.h"

#include <algorithm>

#include "farm/fields/plots/PlotClickActions.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/SelectPlotActionService.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchController.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::farm {

namespace {

void HideHand(ui::TutorialHandView* hand) {
    if (hand) hand->Hide(true);
}

// A plot that has been destroyed counts as not empty, so a hint for it ends instead of pointing at
// nothing.
bool IsEmpty(const std::weak_ptr<PlotEntity>& plot) {
    auto live = plot.lock();
    return live && live->State() == PlotStateType::Empty;
}

}  // namespace

// Held by shared_ptr in the coroutine and in its callbacks, so a camera or swipe callback that
// fires after a run was cancelled still writes to live memory.
struct FarmOrderQuickPlantHintService::HintState {
    std::weak_ptr<PlotEntity> plot;
    std::shared_ptr<SelectPlotActionService> select;
    bool moved = false;
    bool swiped = false;
    bool menuOpened = false;
    double start = 0;

    // A swipe, a minute, a plot menu opened, or the plot no longer empty.
    bool Ended() {
        if (swiped) return true;
        // Realtime seconds: a hint started at 100 ends at the first poll past 160.
        if (platform::FrameLoop::Main().RealtimeSinceStartup() - start > kHintSeconds) return true;
        // The assignment is intended: it records why the hint ended, and RunHint waits for the
        // menu to close on that account. A swipe is tested first, so a swipe seen in the same poll
        // leaves menuOpened false.
        if (select && select->CurrentPlotWithMenu()) return menuOpened = true;
        return !IsEmpty(plot);
    }
};

FarmOrderQuickPlantHintService::FarmOrderQuickPlantHintService(
    std::shared_ptr<ui::CameraController> camera, std::shared_ptr<PlotsRegistry> plots,
    std::shared_ptr<SelectPlotActionService> selectPlotAction, std::shared_ptr<FarmTutorialSettings> settings,
    std::shared_ptr<ui::PopupManager> popups, std::vector<std::shared_ptr<IPlotClickAction>> actions)
    : camera_(std::move(camera)),
      plots_(std::move(plots)),
      selectPlotAction_(std::move(selectPlotAction)),
      settings_(std::move(settings)),
      popups_(std::move(popups)) {
    // Without such an action in the list the pointer stays null, and TryGetQuickPlantTargetPlot
    // then refuses every crop.
    for (const auto& action : actions)
        if (dynamic_cast<SetupGrowObjectClickAction*>(action.get())) {
            setupGrowObjectAction_ = action.get();
            break;
        }
}

bool FarmOrderQuickPlantHintService::TryGetQuickPlantTargetPlot(
    core::GrowObjectType growObjectType, std::shared_ptr<PlotEntity>& targetPlot) const {
    targetPlot.reset();
    if (!setupGrowObjectAction_ || !plots_) return false;
    // Any group other than "vegetables" is looked up among the flower plots.
    const bool vegetables = core::GetGrowObjectGroupString(growObjectType) == "vegetables";
    const core::PlotFieldType regular =
        vegetables ? core::PlotFieldType::Vegetables : core::PlotFieldType::Flowers;
    const core::PlotFieldType expansion =
        vegetables ? core::PlotFieldType::IAPVegetables : core::PlotFieldType::IAPFlowers;
    for (core::PlotFieldType kind : {regular, expansion}) {
        std::vector<std::shared_ptr<PlotEntity>> candidates;
        for (const auto& plot : plots_->Entities())
            if (plot && plot->Data().fieldType == kind && plot->State() != PlotStateType::Locked)
                candidates.push_back(plot);
        // Registry order is not relied on. With regular plots 7 (empty), 3 (growing) and 5 (empty)
        // the result is 5, even if an expansion plot with id 1 is empty, because the expansion
        // kind is tried after the regular one fails.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a->Data().id < b->Data().id; });
        for (const auto& plot : candidates)
            if (plot->State() == PlotStateType::Empty) return targetPlot = plot, true;
    }
    return false;
}

bool FarmOrderQuickPlantHintService::TryStartHintFlow(core::GrowObjectType growObjectType) {
    std::shared_ptr<PlotEntity> target;
    if (!TryGetQuickPlantTargetPlot(growObjectType, target)) return false;
    // A plot is already known here, so the earlier hint is dropped only when a new one can replace
    // it. EndHint is called directly rather than left to the cancelled run.
    if (cancellationTokenSource_) {
        cancellationTokenSource_->Cancel();
        EndHint();
    }
    cancellationTokenSource_ = std::make_unique<platform::CancellationTokenSource>();
    RunHint(growObjectType, cancellationTokenSource_->Token()).Forget();
    return true;
}

platform::Task<> FarmOrderQuickPlantHintService::RunHint(core::GrowObjectType crop,
                                                         platform::CancellationToken token) {
    std::shared_ptr<PlotEntity> target;
    // Looks the plot up again for itself; a plot without a view ends the run before anything is
    // shown.
    if (!TryGetQuickPlantTargetPlot(crop, target) || !target->View()) co_return;
    // What the waits below read, kept in one place the frame owns (lambdas capture only this).
    auto state = std::make_shared<HintState>();
    state->plot = target;
    state->select = selectPlotAction_;
    PlotView* view = target->View();
    ui::FollowCameraHandler* follow = camera_ ? camera_->FollowCameraHandler() : nullptr;
    ui::FreeCameraHandler* freeCamera = camera_ ? camera_->FreeCameraHandler() : nullptr;
    if (follow)
        follow->FollowTarget(view->transform().position(), true,
                             settings_ ? settings_->CameraMoveDuration() : 1,
                             [state] { state->moved = true; });
    else
        state->moved = true;
    // With no follow handler the flag is already set, so this wait has nothing to hold it.
    platform::Task<> move = platform::WaitUntil([state] { return state->moved; }, token);
    co_await move;
    if (freeCamera) freeCamera->ActivateFreeCamera();
    // The plot may have been planted during the camera move. Neither hand nor override has been
    // set by this run yet, so there is nothing to undo.
    if (!IsEmpty(state->plot)) co_return;
    // Subscribing after the move keeps popup changes during the flight, such as the orders board
    // closing, out of this subscription. Skip(1) drops the current value, so just later changes
    // count.
    subscription_.Dispose();
    if (popups_)
        subscription_ = popups_->HasActivePopup().Skip(1).Subscribe([this](bool) { OnPopupStateChanged(); });
    if (view->buyButtonAnchor)
        if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView())
            hand->Activate(view->buyButtonAnchor, true);
    if (selectPlotAction_) selectPlotAction_->SetHintActionOverrides(setupGrowObjectAction_);
    if (ui::TouchController* touch = camera_ ? camera_->TouchController() : nullptr) {
        swipeId_ = touch->OnSwipe().Add([state](bool isFirst) {
            if (isFirst) state->swiped = true;
        });
        swipeSubscribed_ = true;
    }
    // The clock starts after the camera move, so a long flight does not shorten the hint.
    state->start = platform::FrameLoop::Main().RealtimeSinceStartup();
    platform::Task<> hint = platform::WaitUntil([state] { return state->Ended(); }, token);
    co_await hint;
    EndHint();
    // When a menu ended the hint, the reversed hand is hidden once that menu has closed; the other
    // endings have no menu to wait for.
    if (!state->menuOpened) co_return;
    platform::Task<> menu = platform::WaitUntil(
        [state] { return !state->select || !state->select->IsActionMenuVisible(); }, token);
    co_await menu;
    HideHand(ui::TutorialViewController::TutorialHandReversedView());
}

// Runs on a popup opening or closing. It does not end the run: the swipe handler stays until Ended
// turns true or the run is replaced or disposed.
void FarmOrderQuickPlantHintService::OnPopupStateChanged() {
    if (selectPlotAction_) selectPlotAction_->SetHintActionOverrides(nullptr);
    HideHand(ui::TutorialViewController::TutorialHandView());
}

// Can be called repeatedly: swipeSubscribed_ guards the removal, and the other two steps just set
// a cleared state again.
void FarmOrderQuickPlantHintService::EndHint() {
    if (swipeSubscribed_ && camera_ && camera_->TouchController())
        camera_->TouchController()->OnSwipe().Remove(swipeId_);
    swipeSubscribed_ = false;
    if (selectPlotAction_) selectPlotAction_->SetHintActionOverrides(nullptr);
    HideHand(ui::TutorialViewController::TutorialHandView());
}

// Also called by the destructor. The popup subscription captures this, so it has to be gone before
// the members are.
void FarmOrderQuickPlantHintService::Dispose() {
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
    subscription_.Dispose();
    EndHint();
    HideHand(ui::TutorialViewController::TutorialHandReversedView());
}

}  // namespace hw::farm
