/*
 * Leads the player through the first order: tap the order card, harvest the first plot, open the
 * board and send the order, then collect from the truck. Each step's Run starts a coroutine on the
 * step's token and reports through onPhaseComplete. The steps share the toolkit's focus window,
 * tooltip and hand, and two of them also share the gate that permits sending. Callbacks handed to
 * the interface keep weak references to farm objects and set shared flags, which the coroutines
 * wait on with a timeout. After a wait, objects are looked up again, because the player may have
 * left the farm.
 */
#include <algorithm>

#include "farm/fields/LocationView.h"
#include "farm/fields/plots/IPlotActionMenuProvider.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotUnlockProgressionService.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/orders/crops/board/FarmOrdersPopup.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "farm/orders/tutorial/FarmTutorialOrdersUiGate.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/FarmTutorialToolkit.h"
#include "farm/orders/tutorial/steps/FarmTutorialSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/popups/IPopupService.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"

namespace hw::farm {

namespace {

using platform::CancellationToken;
using platform::Task;

// The point the camera shows the order cards from: the settings' point, else the first card's place.
platform::Transform* OrderBoardPoint(const FarmTutorialSettings* settings, const LocationView* location) {
    if (settings && settings->orderBoardCameraPoint) return &settings->orderBoardCameraPoint->transform();
    platform::Transform* cards = location ? location->HudOfferWorldPointsContainer : nullptr;
    // An absent or empty container gives null, and the callers then skip the camera move.
    return cards && cards->childCount() > 0 ? cards->GetChild(0) : nullptr;
}

// Null without a provider or without cards, so callers test the card before asking for its mask.
UIHudOrderView* FirstCard(const IHudOrderViewProvider* orders) {
    if (!orders) return nullptr;
    const std::vector<UIHudOrderView*> views = orders->GetViews();
    return views.empty() ? nullptr : views.front();
}

// The highlight rect is moved over the plot or truck, while its first child is what the focus
// window is given. Null when there is no child or the child is not a RectTransform.
platform::RectTransform* FirstChildRect(platform::RectTransform* rect) {
    if (!rect || rect->childCount() == 0) return nullptr;
    return dynamic_cast<platform::RectTransform*>(rect->GetChild(0));
}

// Another kind of popup in front counts as no board, because the cast then gives null.
FarmOrdersPopup* CurrentBoard(const ui::IPopupService* popups) {
    return popups ? dynamic_cast<FarmOrdersPopup*>(popups->CurrentPopup()) : nullptr;
}

// Sets the board's send gate back to open however the sequence ends.
struct SendAllowedOnExit {
    // Weak, so a waiting sequence does not keep the gate alive after the farm has let go of it.
    std::weak_ptr<FarmTutorialOrdersUiGate> gate;
    ~SendAllowedOnExit() {
        // Being a destructor, this runs on a normal return, on an early one and when cancellation
        // unwinds the coroutine.
        if (auto live = gate.lock()) live->SetFarmOrdersSendAllowed(true);
    }
};

// The registry's first plot, with its bed.
PlotEntity* FirstPlot(const PlotsRegistry* plots) {
    if (!plots || plots->Entities().empty()) return nullptr;
    PlotEntity* first = plots->Entities().front().get();
    // An entity without a view is treated as no plot, since the callers use the view's position
    // straight away.
    return first && first->View() ? first : nullptr;
}

// Tests first, then after each delay, and returns the same way for success and timeout, so the
// caller must check the result itself. The time is the sum of the delays: with 0.1 second steps
// and a limit of 0.25 it waits three times, about 0.3 seconds, and tests four times. A limit of
// zero gives one test and no wait.
Task<> PollUntil(std::function<bool()> done, double seconds, double timeoutSeconds, CancellationToken token) {
    double waited = 0;
    while (!done() && waited < timeoutSeconds) {
        {
            platform::Task<> wait1 = platform::Delay(seconds, platform::DelayType::Unscaled, token);
            co_await wait1;
        }
        waited += seconds;
    }
}

}  // namespace

FarmTutorialStep::~FarmTutorialStep() {
    // Covers a step destroyed without Dispose. The token tells a running sequence to stop; the
    // interface is tidied only in Dispose.
    source_.Cancel();
}

void FarmTutorialStep::Dispose() {
    // Cancelled before the interface is reset, so the sequence is already told to stop when its
    // tooltip, hands and focus go away.
    source_.Cancel();
    // The house shares the game screen's tooltip, the hands and the focus window (whose tap callback may
    // hold the farm's services).
    if (toolkit_) toolkit_->ResetTooltip();
    FarmTutorialToolkit::DisableFocus();
    FarmTutorialToolkit::HideHands(true);
}

// ---- Phase 1 ----

FarmTutorialPhase1Step::FarmTutorialPhase1Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                               std::shared_ptr<LocationView> location,
                                               std::shared_ptr<PlotsRegistry> plots,
                                               std::shared_ptr<PlotUnlockProgressionService> unlocks,
                                               std::shared_ptr<IHudOrderViewProvider> orders,
                                               std::shared_ptr<IPlotActionMenuProvider> menus)
    : FarmTutorialStep(std::move(toolkit)),
      location_(std::move(location)),
      plots_(std::move(plots)),
      unlocks_(std::move(unlocks)),
      orders_(std::move(orders)),
      menus_(std::move(menus)) {}

void FarmTutorialPhase1Step::Run(std::function<void()> onPhaseComplete) {
    // The coroutine is not awaited: Run returns at its first suspension, and the callback is the
    // sign that the phase has ended.
    Sequence(std::move(onPhaseComplete), Token()).Forget();
}

Task<> FarmTutorialPhase1Step::Sequence(std::function<void()> onPhaseComplete, CancellationToken token) {
    // The farm's entry points finish their set-up first.
    {
        platform::Task<> wait2 = platform::NextFrame(token);
        co_await wait2;
    }
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    // With no game screen there is nothing to point at, so the phase counts as complete rather
    // than blocking the tutorial.
    if (!kit.GameScreen()) co_return onPhaseComplete();
    kit.StopFreeCamera();
    {
        platform::Task<> wait3 = kit.ShowTutorialPopup(ui::PopupId::FarmTutorialWelcome, token);
        co_await wait3;
    }

    // The first order card.
    platform::Transform* point = OrderBoardPoint(settings, location_.get());
    if (point) {
        platform::Task<> wait4 = kit.MoveCamera(point->position(), token);
        co_await wait4;
    }
    // The wait sits inside this block, so a missing card or mask skips it instead of using up the
    // timeout. A tap and a timeout both lead on to the plot.
    if (UIHudOrderView* card = FirstCard(orders_.get()); card && card->TutorialMask()) {
        auto tapped = std::make_shared<bool>(false);
        if (ui::TutorialFocusWindow* focus = kit.Focus())
            focus->Activate(
                card->TutorialMask(), nullptr, [tapped] { *tapped = true; }, false, true);
        if (settings && card->TutorialTooltipAnchor())
            kit.ShowTooltip(settings->data.orderBoard, card->TutorialTooltipAnchor(), false, false);
        {
            platform::Task<> wait5 =
                FarmTutorialTimeout::WaitUntilAsync([tapped] { return *tapped; }, kit.Timeout(), token);
            co_await wait5;
        }
    }
    // Also needed after a timeout, when no tap has come and the focus window may still be up.
    kit.DisableFocus();
    kit.ResetTooltip();
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);

    // The first plot, ripe with the order's first crop.
    core::GrowObjectType crop = core::GrowObjectType::Tomato;
    // The plot must grow what the tutorial order asks for. If the order's list begins with Potato,
    // crop becomes Potato; without settings, an order or entries it stays Tomato.
    if (settings)
        if (auto order = settings->TutorialOrderData(); order && !order->GrowObjectsData.empty())
            crop = order->GrowObjectsData.front().growObjectType;
    // The sequence keeps no farm object alive across its waits: the farm may be left while it waits.
    std::weak_ptr<PlotEntity> weakPlot;
    platform::Vector3 plotPosition;
    if (PlotEntity* first = FirstPlot(plots_.get())) {
        // A locked plot is unlocked first, then taken through growing to ready at once, so the
        // player has a ripe crop without waiting for it.
        if (first->State() == PlotStateType::Locked && unlocks_) unlocks_->UnlockPlot(first->View());
        first->PlotStateTransition().SetGrowing(crop);
        first->PlotStateTransition().SetReady();
        // Only a weak reference and a copy of the position are carried across the camera move, so
        // the move itself does not need the plot.
        weakPlot = first->shared_from_this();
        plotPosition = first->View()->transform().position();
    } else {
        kit.DisableFocus();
        kit.ResetTooltip();
        co_return onPhaseComplete();
    }
    {
        platform::Task<> wait6 = kit.MoveCamera(plotPosition, token);
        co_await wait6;
    }
    // If the plot or its view went away during the camera move, there is nothing left to harvest
    // and the phase completes.
    std::shared_ptr<PlotEntity> plot = weakPlot.lock();
    if (!plot || !plot->View()) co_return onPhaseComplete();

    // The harvest, one tap at a time on the highlight, its progress in the tooltip.
    struct Harvest {
        // Shared by the focus callback, the state subscription and the wait condition, so they
        // agree on one progress and one end.
        std::weak_ptr<PlotEntity> plot;
        std::int32_t total = 1;
        // The remaining count last handled by the wait condition; a difference from it triggers a
        // tooltip refresh.
        std::int32_t seen = 0;
        std::string text;
        // Once true, tap callbacks do nothing and the wait ends.
        bool finished = false;
    };
    auto harvest = std::make_shared<Harvest>();
    harvest->plot = plot;
    platform::RectTransform* highlight = settings ? settings->cropBedHighlightRect : nullptr;
    platform::Transform* tooltipPoint = settings ? settings->cropBedTooltipPoint : nullptr;
    kit.UpdateRectPosition(&plot->View()->transform(), highlight);
    // At least 1, so the tooltip does not read as progress out of zero even if the plot reports no
    // harvests left.
    harvest->total = std::max(1, plot->Data().remainingHarvests);
    harvest->seen = plot->Data().remainingHarvests;
    const platform::LocalizedString cropBedText =
        settings ? settings->data.cropBed : platform::LocalizedString{};
    // The callbacks below may be kept by the focus window, so they hold the toolkit weakly.
    std::weak_ptr<FarmTutorialToolkit> toolkit = toolkit_;
    auto refreshTooltip = [harvest, toolkit, cropBedText, tooltipPoint] {
        auto kit = toolkit.lock();
        if (!kit) return;
        auto live = harvest->plot.lock();
        // A plot that is gone counts as zero remaining. With a total of 3 and 2 remaining,
        // progress is 3 - 2 = 1 and the count reads 1/3; the clamp keeps it between 0 and the
        // total if the plot's count moves outside that range.
        const std::int32_t remaining = live ? live->Data().remainingHarvests : 0;
        const std::int32_t progress = std::clamp(harvest->total - remaining, 0, harvest->total);
        const std::string count = std::to_string(progress) + "/" + std::to_string(harvest->total);
        // The localized text takes the count as its argument; with no text set, the bare count is
        // shown.
        const std::string text = cropBedText.IsEmpty() ? count : cropBedText.GetLocalizedString({count});
        kit->ShowTooltip(text, tooltipPoint, false, false);
    };
    refreshTooltip();
    if (settings && settings->cropBedHandPoint)
        if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(settings->cropBedHandPoint, false);

    std::weak_ptr<IPlotActionMenuProvider> menus = menus_;
    // The function has to call itself again after a tap, so it lives behind a shared pointer and
    // captures itself weakly. A strong capture would form a cycle and never be freed. This frame's
    // pointer keeps it alive during the harvest wait.
    auto focusHarvest = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakFocus = focusHarvest;
    *focusHarvest = [harvest, toolkit, highlight, menus, weakFocus] {
        auto live = harvest->plot.lock();
        auto kit = toolkit.lock();
        ui::TutorialFocusWindow* focus = FarmTutorialToolkit::Focus();
        if (!live || !kit || !focus || harvest->finished) return;
        // The highlight is placed again on each activation, so it follows the plot's view.
        kit->UpdateRectPosition(&live->View()->transform(), highlight);
        focus->Activate(
            FirstChildRect(highlight), nullptr,
            [harvest, menus, weakFocus] {
                auto tapped = harvest->plot.lock();
                if (!tapped || harvest->finished) return;
                // Opening the action menu is expected to change the harvest count, so the count is
                // compared before and after. Going from 3 to 2 with the plot still Ready sets up
                // the highlight for another tap; an unchanged count or a plot that has left Ready
                // does not.
                const std::int32_t before = tapped->Data().remainingHarvests;
                if (auto menu = menus.lock()) menu->OpenActionMenuForPlot(tapped->View(), nullptr);
                if (tapped->Data().remainingHarvests != before && tapped->State() == PlotStateType::Ready)
                    if (auto again = weakFocus.lock()) (*again)();
            },
            true, true);
    };
    // Without a child rect to highlight, the focus window is turned off, leaving the plot itself
    // to be tapped.
    if (FirstChildRect(highlight))
        (*focusHarvest)();
    else
        kit.DisableFocus();
    // The change from Ready to Empty marks the end of the harvest, whichever way it was triggered.
    // The handler only sets the flag; the coroutine does the tidying up.
    platform::Subscription states = plot->PlotStateTransition().OnGameplayStateChanged().Subscribe(
        [harvest](const PlotStateChange& change) {
            if (change.Previous == PlotStateType::Ready && change.Current == PlotStateType::Empty)
                harvest->finished = true;
        });
    // The strong reference is dropped before the long wait, so the tutorial does not keep the plot
    // alive once the farm is left.
    plot.reset();
    // This condition also does work: when the remaining count differs from the one last seen, it
    // stores the new count and refreshes the tooltip. The final harvest skips the refresh, since
    // the tooltip is about to be reset.
    auto done = [harvest, refreshTooltip] {
        if (auto live = harvest->plot.lock(); live && live->Data().remainingHarvests != harvest->seen) {
            harvest->seen = live->Data().remainingHarvests;
            if (!harvest->finished) refreshTooltip();
        }
        return harvest->finished;
    };
    {
        platform::Task<> wait7 = FarmTutorialTimeout::WaitUntilAsync(done, kit.Timeout(), token);
        co_await wait7;
    }
    // Set here for the timeout case as well, so a late tap callback finds the harvest closed and
    // does nothing.
    harvest->finished = true;
    states.Dispose();
    kit.DisableFocus();
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);
    kit.ResetTooltip();
    onPhaseComplete();
}

// ---- Phase 3 ----

FarmTutorialPhase3Part1Step::FarmTutorialPhase3Part1Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                                         std::shared_ptr<LocationView> location,
                                                         std::shared_ptr<IHudOrderViewProvider> orders,
                                                         std::shared_ptr<FarmTutorialOrdersUiGate> gate)
    : FarmTutorialStep(std::move(toolkit)),
      location_(std::move(location)),
      orders_(std::move(orders)),
      gate_(std::move(gate)) {}

void FarmTutorialPhase3Part1Step::Run(std::function<void()> onPhaseComplete) {
    FarmTutorialToolkit::HideHands(false);
    Sequence(std::move(onPhaseComplete), Token()).Forget();
}

Task<> FarmTutorialPhase3Part1Step::Sequence(std::function<void()> onPhaseComplete, CancellationToken token) {
    // Sending is closed before the first wait, so the order cannot go out before the player has
    // been shown its slot. The guard below opens it again on whichever path the sequence ends.
    if (gate_) gate_->SetFarmOrdersSendAllowed(false);
    SendAllowedOnExit reopen{gate_};
    {
        platform::Task<> wait8 = platform::NextFrame(token);
        co_await wait8;
    }
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    if (!kit.GameScreen()) co_return onPhaseComplete();
    const double timeout = kit.TimeoutSeconds();
    std::shared_ptr<ui::IPopupService> popups = kit.Popups();

    platform::Transform* point = OrderBoardPoint(settings, location_.get());
    if (point) {
        platform::Task<> wait9 = kit.MoveCamera(point->position(), token);
        co_await wait9;
    }
    if (UIHudOrderView* card = FirstCard(orders_.get()); card && card->TutorialMask()) {
        if (ui::TutorialFocusWindow* focus = kit.Focus()) {
            std::weak_ptr<FarmTutorialToolkit> toolkit = toolkit_;
            // The card's own open button is handed to the focus window, and the callback only
            // clears the tooltip. The opened board is noticed by the polling below.
            focus->Activate(
                card->TutorialMask(), card->OpenOrdersButton,
                [toolkit] {
                    if (auto kit = toolkit.lock()) kit->ResetTooltip();
                },
                false, true);
        }
        if (settings && card->TutorialTooltipAnchor()) {
            kit.ShowTooltip(settings->data.orderOpen, card->TutorialTooltipAnchor(), false, false);
            if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(card->TutorialTooltipAnchor(), false);
        }
    } else {
        kit.DisableFocus();
    }
    {
        // Waits for the board to be the current popup, however it was opened. After a timeout the
        // lookup below may give null, and the slot and send parts are then skipped.
        platform::Task<> wait10 =
            PollUntil([popups] { return CurrentBoard(popups.get()) != nullptr; }, 0.1, timeout, token);
        co_await wait10;
    }
    FarmOrdersPopup* board = CurrentBoard(popups.get());
    kit.ResetTooltip();
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);
    kit.DisableFocus();

    // The order's slot.
    OrderSlotView* slot = nullptr;
    // The first active slot is taken; null and inactive entries in the list are passed over.
    if (board && board->StandardOrdersContainer)
        for (OrderSlotView* candidate : board->standardSlots)
            if (candidate && candidate->gameObject().activeInHierarchy()) {
                slot = candidate;
                break;
            }
    // Starts true so that, with no slot or no mask to tap, the wait below has its condition met
    // from the start. It turns false only once there is something to tap.
    auto slotDone = std::make_shared<bool>(true);
    if (slot && slot->TutorialMask) {
        *slotDone = false;
        if (ui::TutorialFocusWindow* focus = kit.Focus())
            focus->Activate(
                slot->TutorialMask, nullptr, [slotDone] { *slotDone = true; }, false, true);
        // Without an anchor of its own, the slot's tooltip is placed at the mask.
        platform::Transform* anchor = slot->TutorialTooltipAnchor
                                          ? static_cast<platform::Transform*>(slot->TutorialTooltipAnchor)
                                          : static_cast<platform::Transform*>(slot->TutorialMask);
        if (settings) kit.ShowTooltip(settings->data.singleOrder, anchor, false, false);
    }
    {
        platform::Task<> wait11 =
            FarmTutorialTimeout::WaitUntilAsync([slotDone] { return *slotDone; }, kit.Timeout(), token);
        co_await wait11;
    }
    kit.DisableFocus();
    kit.ResetTooltip();

    // Send.
    if (board) {
        // The slot has been shown by now, so sending is allowed just before the send highlight
        // appears.
        if (gate_) gate_->SetFarmOrdersSendAllowed(true);
        if (board->TutorialMask) {
            platform::WeakRef<FarmOrdersPopup> weakBoard(board);
            if (ui::TutorialFocusWindow* focus = kit.Focus())
                focus->Activate(
                    board->TutorialMask, nullptr,
                    [weakBoard] {
                        // One tap on the highlight presses send and then close. The board is
                        // looked up again between the two, because the send handlers may already
                        // have destroyed it.
                        FarmOrdersPopup* live = weakBoard.Get();
                        if (live && live->SendButton) live->SendButton->onClick().Invoke();
                        live = weakBoard.Get();
                        if (live && live->CloseButton) live->CloseButton->onClick().Invoke();
                    },
                    true, true);
            if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(board->TutorialMask, false);
            if (settings && board->TutorialSendTooltip)
                kit.ShowTooltip(settings->data.orderSend, board->TutorialSendTooltip, false, false);
        }
    }
    {
        // Ends when the current popup is no longer this board, or at once if there was none. The
        // raw pointer is only compared, not followed, so the board may be destroyed meanwhile.
        platform::Task<> wait12 = PollUntil(
            [popups, board] { return !board || CurrentBoard(popups.get()) != board; }, 0.1, timeout, token);
        co_await wait12;
    }
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);
    kit.ResetTooltip();
    kit.DisableFocus();
    onPhaseComplete();
}

// ---- Phase 4 ----

struct FarmTutorialPhase3Part2Step::RunState {
    // One run's state, shared by the sequence, the truck listener and the arrival prompt. Each of
    // them can outlast another's part in the run, so shared ownership keeps it valid.
    std::function<void()> onPhaseComplete;
    // Makes the end of the run happen once, whether the truck's state or the timeout brings it.
    bool complete = false;
};

FarmTutorialPhase3Part2Step::FarmTutorialPhase3Part2Step(std::shared_ptr<FarmTutorialToolkit> toolkit,
                                                         std::shared_ptr<PickupViewController> truck,
                                                         std::shared_ptr<OrdersPickupService> pickup,
                                                         std::shared_ptr<FarmTutorialOrdersUiGate> gate)
    : FarmTutorialStep(std::move(toolkit)),
      truck_(std::move(truck)),
      pickup_(std::move(pickup)),
      gate_(std::move(gate)) {}

FarmTutorialPhase3Part2Step::~FarmTutorialPhase3Part2Step() {
    // The truck's listener captures this step by raw pointer, so it must be removed before the
    // step is gone.
    Unsubscribe();
}

void FarmTutorialPhase3Part2Step::Dispose() {
    Unsubscribe();
    FarmTutorialStep::Dispose();
}

void FarmTutorialPhase3Part2Step::Unsubscribe() {
    // The flag makes repeated calls harmless: Finish, Dispose and the destructor can all come
    // here, and the listener is removed just once.
    if (subscribed_ && truck_) truck_->OnStateChanged().Remove(truckListener_);
    subscribed_ = false;
}

void FarmTutorialPhase3Part2Step::Run(std::function<void()> onPhaseComplete) {
    FarmTutorialToolkit::HideHands(false);
    auto run = std::make_shared<RunState>();
    run->onPhaseComplete = std::move(onPhaseComplete);
    Sequence(run, Token()).Forget();
}

void FarmTutorialPhase3Part2Step::Finish(const std::shared_ptr<RunState>& run) {
    // The first caller wins. The truck going idle and the end of the sequence both lead here, and
    // the later call returns without touching the interface of the next phase.
    if (run->complete) return;
    run->complete = true;
    Unsubscribe();
    if (gate_) gate_->SetFarmOrdersSendAllowed(true);
    if (ui::TutorialHandView* hand = FarmTutorialToolkit::Hand()) hand->Hide(true);
    Toolkit().ResetTooltip();
    FarmTutorialToolkit::DisableFocus();
    // Moved to a local and called last. The callback may start the next phase or release this
    // step, so Finish uses nothing of the step after it.
    std::function<void()> callback = std::move(run->onPhaseComplete);
    if (callback) callback();
}

Task<> FarmTutorialPhase3Part2Step::Sequence(std::shared_ptr<RunState> run, CancellationToken token) {
    // This phase does not rely on the previous one having opened the gate, since it may be the
    // first to run after a restart.
    if (gate_) gate_->SetFarmOrdersSendAllowed(true);
    {
        platform::Task<> wait13 = platform::NextFrame(token);
        co_await wait13;
    }
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    if (!kit.GameScreen()) co_return Finish(run);
    // After a restart the delivery is driven again, so the order's reward is never lost.
    if (pickup_ && settings)
        if (auto order = settings->TutorialOrderData())
            pickup_->EnsureTutorialPhase3Part2PickupRecovery(ActiveOrderData(order, 1, 1));
    // Done before the camera travels; OnArrived later replaces it with the truck highlight or
    // turns the focus window off.
    if (ui::TutorialFocusWindow* focus = kit.Focus()) focus->BlockRaycast();
    if (settings && settings->truckCameraPoint && kit.Camera())
        if (ui::FollowCameraHandler* follow = kit.Camera()->FollowCameraHandler())
            follow->FollowTarget(settings->truckCameraPoint->transform(), true, kit.CameraMoveDuration());
    {
        // FollowTarget is not awaited, so a delay of the same duration stands in for the end of
        // the camera's travel.
        platform::Task<> wait14 =
            platform::Delay(kit.CameraMoveDuration(), platform::DelayType::Unscaled, token);
        co_await wait14;
    }
    if (truck_) {
        Unsubscribe();
        // Idle ends the run and Arrived starts the collect prompt; other states are ignored.
        // Unsubscribing just before keeps a repeated run from leaving two listeners.
        truckListener_ = truck_->OnStateChanged().Add([this, run, token](PickupState state) {
            if (run->complete) return;
            if (state == PickupState::Idle) return Finish(run);
            if (state == PickupState::Arrived) OnArrived(run, token).Forget();
        });
        subscribed_ = true;
        // The truck may have arrived before the listener was added, and that change would not be
        // reported to it, so the present state is checked once as well.
        if (truck_->State() == PickupState::Arrived) OnArrived(run, token).Forget();
    }
    {
        platform::Task<> wait15 =
            FarmTutorialTimeout::WaitUntilAsync([run] { return run->complete; }, kit.Timeout(), token);
        co_await wait15;
    }
    // After a timeout this is what ends the phase; after a normal end it returns at once.
    Finish(run);
}

Task<> FarmTutorialPhase3Part2Step::OnArrived(std::shared_ptr<RunState> run, CancellationToken token) {
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    {
        platform::Task<> wait16 = platform::Delay(settings ? settings->TruckArrivingWaitDuration() : 0.5,
                                                  platform::DelayType::Unscaled, token);
        co_await wait16;
    }
    // The run can finish during the delay, by the truck going idle or by the timeout. Showing the
    // prompt then would leave it over the next phase.
    if (run->complete) co_return;
    if (kit.Camera())
        if (ui::FollowCameraHandler* follow = kit.Camera()->FollowCameraHandler()) follow->StopFollow();
    platform::RectTransform* highlight = settings ? settings->truckHighlightRect : nullptr;
    ui::TutorialFocusWindow* focus = kit.Focus();
    // A non-null highlight already implies settings, so they are not tested again here.
    if (highlight && focus && settings->truckCameraPoint) {
        kit.UpdateRectPosition(&settings->truckCameraPoint->transform(), highlight);
        std::weak_ptr<OrdersPickupService> pickup = pickup_;
        focus->Activate(
            FirstChildRect(highlight), nullptr,
            [pickup] {
                // Collecting does not finish the phase by itself; the truck reporting Idle does.
                // The service is held weakly because the focus window keeps this callback.
                if (auto live = pickup.lock()) live->Collect();
            },
            true, true);
    } else {
        kit.DisableFocus();
    }
    if (settings && settings->truckTooltipPoint)
        kit.ShowTooltip(settings->data.collectTruck, &settings->truckTooltipPoint->transform(), true, false);
    if (settings && settings->truckHandTooltipPoint)
        if (ui::TutorialHandView* hand = kit.Hand())
            hand->Activate(&settings->truckHandTooltipPoint->transform(), true);
}

}  // namespace hw::farm
