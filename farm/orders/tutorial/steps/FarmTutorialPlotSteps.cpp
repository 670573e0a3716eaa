/*
 * Plays two neighbouring tutorial phases on the first plot that is not locked: an empty plot is
 * planted from the seed popup, then its grow timer is skipped. Run clears earlier guidance and
 * starts a Sequence coroutine, which waits under the step's token and reports through
 * onPhaseComplete. The second step sends an empty plot to the first step and then restarts through
 * the controller. Both share the toolkit's focus window, hands, tooltip and camera and the allowed
 * plot, so what one stage switches on affects the next. Waits for the player are bounded by a
 * timeout.
 */
#include <algorithm>

#include "farm/fields/plots/IPlotActionMenuProvider.h"
#include "farm/fields/plots/IPlotClickAction.h"
#include "farm/fields/plots/PlotClickActions.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/SetupGrowObjectPopup.h"
#include "farm/fields/plots/SetupGrowObjectPopupController.h"
#include "farm/fields/plots/UIGrowingPlotTimerView.h"
#include "farm/orders/tutorial/FarmTutorialGates.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/FarmTutorialToolkit.h"
#include "farm/orders/tutorial/steps/FarmTutorialSteps.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TimerSkipPopup.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::farm {

namespace {

using platform::CancellationToken;
using platform::Task;

// Null for a null or childless rect, and also when the first child is not a RectTransform.
platform::RectTransform* FirstChildRect(platform::RectTransform* rect) {
    if (!rect || rect->childCount() == 0) return nullptr;
    return dynamic_cast<platform::RectTransform*>(rect->GetChild(0));
}

// A popup that exists but is inactive gives null. Replant polls this both to see the popup appear
// and to see it go.
SetupGrowObjectPopup* OpenSeedPopup() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    SetupGrowObjectPopup* popup = popups ? popups->GetPopup<SetupGrowObjectPopup>() : nullptr;
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

// Unlike OpenSeedPopup, this also returns a popup that is not showing, so callers pair it with
// IsOpen.
ui::TimerSkipPopup* SkipPopup() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    return popups ? popups->GetPopup<ui::TimerSkipPopup>() : nullptr;
}

bool IsOpen(const ui::BasePopup* popup) {
    return popup && popup->gameObject().activeInHierarchy();
}

// A plot without a view gives a default Vector3, so the camera calls still get a value.
platform::Vector3 PlotPosition(const PlotEntity& plot) {
    return plot.View() ? plot.View()->transform().position() : platform::Vector3{};
}

}  // namespace

// ---- Phase 5 ----

FarmTutorialPhase4Part1Step::FarmTutorialPhase4Part1Step(
    std::shared_ptr<FarmTutorialToolkit> toolkit, std::shared_ptr<PlotsRegistry> plots,
    std::shared_ptr<IPlotActionMenuProvider> menus, std::shared_ptr<IFarmTutorialAllowedTargets> allowed,
    std::shared_ptr<SetupGrowObjectPopupController> seeds,
    std::vector<std::shared_ptr<IPlotClickAction>> actions)
    : FarmTutorialStep(std::move(toolkit)),
      plots_(std::move(plots)),
      menus_(std::move(menus)),
      allowed_(std::move(allowed)),
      seeds_(std::move(seeds)),
      actions_(std::move(actions)) {
    // The action is picked by its runtime type. With none of that type the pointer stays null, and
    // Replant goes without the menu and the highlight.
    for (const auto& action : actions_)
        if (dynamic_cast<SetupGrowObjectClickAction*>(action.get())) {
            // A plain pointer into actions_, which keeps the object alive as long as the step.
            setupGrowObjectAction_ = action.get();
            break;
        }
}

// Covers a step destroyed without Dispose: the endless tween would otherwise leave the seed's hand
// point displaced.
FarmTutorialPhase4Part1Step::~FarmTutorialPhase4Part1Step() {
    KillHandSlide();
}

void FarmTutorialPhase4Part1Step::Dispose() {
    // A cancelled Replant may not reach its own KillHandSlide call, so the slide is stopped here.
    KillHandSlide();
    FarmTutorialStep::Dispose();
}

std::shared_ptr<PlotEntity> FarmTutorialPhase4Part1Step::FirstUnlockedPlot(const PlotsRegistry* plots) {
    if (!plots) return nullptr;
    // A copy, so dropping nulls and sorting leave the registry's own order alone.
    std::vector<std::shared_ptr<PlotEntity>> all = plots->GetAllEntities();
    // Nulls go before the sort because the comparator reads Data() on both sides unchecked.
    std::erase(all, nullptr);
    // Plots with ids 3, 1, 2 sort to 1, 2, 3; if plot 1 is locked, plot 2 is returned.
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a->Data().id < b->Data().id; });
    for (const auto& plot : all)
        if (plot->State() != PlotStateType::Locked) return plot;
    return nullptr;
}

void FarmTutorialPhase4Part1Step::Run(std::function<void()> onPhaseComplete) {
    FarmTutorialToolkit::HideHands(true);
    if (allowed_) allowed_->Clear();
    Sequence(std::move(onPhaseComplete), Token()).Forget();
}

Task<> FarmTutorialPhase4Part1Step::Sequence(std::function<void()> onPhaseComplete, CancellationToken token) {
    {
        // Waiting a frame first means onPhaseComplete is not called from inside Run.
        platform::Task<> wait1 = platform::NextFrame(token);
        co_await wait1;
    }
    if (!Toolkit().GameScreen()) co_return onPhaseComplete();
    std::weak_ptr<PlotEntity> plot = FirstUnlockedPlot(plots_.get());
    // Only an empty plot with a view is replanted. One that is already Growing or Ready completes
    // the phase at once, so a replayed phase passes over planting already done.
    if (auto live = plot.lock(); live && live->View() && live->State() == PlotStateType::Empty) {
        // Left alone, this strong reference would live in the coroutine frame for the whole of
        // Replant and keep alive.expired() from turning true.
        live.reset();
        Task<bool> replant = Replant(plot, token);
        co_await replant;
    }
    // Replant's result is not looked at: the phase completes after a timeout too, and the tutorial
    // moves on.
    onPhaseComplete();
}

// Moves the camera to the plot, opens its action menu, waits for the seed popup, guides the tap on
// the first seed and closes the popup. True only when the change from Empty to Growing was seen
// and the plot still exists at the end.
Task<bool> FarmTutorialPhase4Part1Step::Replant(std::weak_ptr<PlotEntity> alive, CancellationToken token) {
    // Held weakly across the waits: the farm may be left meanwhile.
    PlotEntity* plot = alive.lock().get();
    if (!plot) co_return false;
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    const double timeout = kit.TimeoutSeconds();
    // Input is blocked during the delay and the camera move, while there is no target to tap yet.
    if (ui::TutorialFocusWindow* focus = kit.Focus()) focus->BlockRaycast();
    {
        platform::Task<> wait2 = platform::Delay(settings ? settings->ReplantCameraDelaySeconds() : 1,
                                                 platform::DelayType::Unscaled, token);
        co_await wait2;
    }
    if (alive.expired()) co_return false;
    // The plot was empty when it was chosen, but its state can change during the delay, and the
    // planted test below needs a start from Empty.
    if (plot->State() != PlotStateType::Empty) plot->PlotStateTransition().SetEmpty();
    {
        platform::Task<> wait3 = kit.MoveCamera(PlotPosition(*plot), token);
        co_await wait3;
    }
    if (alive.expired()) co_return false;
    // The timeout exits below clear this again.
    if (allowed_) allowed_->SetAllowedPlotView(plot->View());

    platform::RectTransform* highlight = settings ? settings->cropBedPlantHighlightRect : nullptr;
    // Pointing at the button takes the action, the highlight and the menu provider. If one is
    // absent, the focus is taken off and the step still waits for the player to open the seed
    // popup unaided.
    if (setupGrowObjectAction_ && highlight && menus_) {
        menus_->OpenActionMenuForPlot(plot->View(), setupGrowObjectAction_);
        // Recentring comes before the highlight is placed; the other way round, the plot would
        // shift on screen under it.
        kit.RecentreCamera(PlotPosition(*plot));
        kit.UpdateRectPosition(&plot->View()->transform(), highlight);
        IPlotActionUI* actionUi = nullptr;
        IPlotActionMenuProvider* menus = menus_.get();
        IPlotClickAction* action = setupGrowObjectAction_;
        {
            // The button's UI may not be there as soon as the menu opens, so it is polled for. The
            // lambda writes into actionUi, which lives in this coroutine's frame across the wait.
            platform::Task<> wait4 = FarmTutorialTimeout::WaitUntilAsync(
                [menus, action, &actionUi] { return menus->TryGetActionUI(action, actionUi) && actionUi; },
                kit.Timeout(), token);
            co_await wait4;
        }
        // The wait can end without a button, so the result is tested again, and the focus is taken
        // off before leaving.
        if (!actionUi || !actionUi->Button()) {
            if (allowed_) allowed_->Clear();
            kit.DisableFocus();
            co_return false;
        }
        // The focus window gets the button itself and no callback here; phase 6 passes no button
        // and a callback that forwards the tap.
        if (ui::TutorialFocusWindow* focus = kit.Focus())
            focus->Activate(FirstChildRect(highlight), actionUi->Button(), nullptr, false, true);
    } else {
        kit.DisableFocus();
    }

    // Owned jointly with the handler, so the flag outlives this coroutine if the handler does.
    auto planted = std::make_shared<bool>(false);
    // Subscribed before the popup is waited for, so planting between two polls is not missed.
    platform::Subscription states = plot->PlotStateTransition().OnGameplayStateChanged().Subscribe(
        [planted](const PlotStateChange& change) {
            if (change.Previous == PlotStateType::Empty && change.Current == PlotStateType::Growing)
                *planted = true;
        });
    // Counts the delays, not clock time: a timeout of 10 gives at most 20 rounds of 0.5. An open
    // popup is seen before the first delay and costs no wait.
    double waited = 0;
    while (!OpenSeedPopup() && waited < timeout) {
        {
            platform::Task<> wait5 = platform::Delay(0.5, platform::DelayType::Unscaled, token);
            co_await wait5;
        }
        waited += 0.5;
    }
    if (!OpenSeedPopup()) {
        states.Dispose();
        if (allowed_) allowed_->Clear();
        co_return false;
    }
    // Closing stays off until a seed is planted or the timeout below hands it back.
    if (seeds_) seeds_->SetAllowClose(false);
    kit.DisableFocus();

    // Seeds are planted with a tap here: the guidance stays on the first seed until the plot grows.
    bool guided = false;
    // Measured on the clock, because this loop advances by frames, whose length varies.
    const double start = platform::FrameLoop::Main().RealtimeSinceStartup();
    while (!*planted && platform::FrameLoop::Main().RealtimeSinceStartup() - start < timeout) {
        UIGrowObjectView* first = nullptr;
        // The popup can be open before its first seed view is available; the loop tries again next
        // frame, still under the timeout.
        if (!seeds_ || !seeds_->TryGetFirstGrowObjectView(first) || !first) {
            {
                platform::Task<> wait6 = platform::NextFrame(token);
                co_await wait6;
            }
            continue;
        }
        // Applied on each pass, while the guidance below is set up once.
        seeds_->SetTutorialOnlyFirstSeedInteractable(true);
        if (!guided) {
            guided = true;
            SetupGrowObjectPopup* popup = OpenSeedPopup();
            if (settings && popup && popup->TooltipTarget)
                kit.ShowTooltip(settings->data.growObjectPopupTooltip, popup->TooltipTarget, false, true);
            // The hand presses on the seed and slides to the plot, over and over, until the plot grows.
            platform::Transform* handTarget = first->handTooltipTarget ? first->handTooltipTarget
                                                                       : first->RootTransform;
            // The slide moves the hand's target itself, so it needs the separate tooltip point.
            // The fallback target is the seed's own root, and sliding that would drag the seed
            // along.
            if (first->handTooltipTarget && !alive.expired()) StartHandSlide(first->handTooltipTarget, *plot);
            if (ui::TutorialHandView* hand = kit.PressAndHoldHand()) hand->Activate(handTarget, false);
            if (ui::TutorialFocusWindow* focus = kit.Focus())
                focus->ActivateSeedRowDragFocus(first->RootTransform);
        }
        {
            platform::Task<> wait7 = platform::NextFrame(token);
            co_await wait7;
        }
    }
    // Cleanup common to planting and timeout, done before the two paths part.
    if (seeds_) seeds_->SetTutorialOnlyFirstSeedInteractable(false);
    kit.ResetTooltip();
    FarmTutorialToolkit::HideHands(true);
    KillHandSlide();
    kit.DisableFocus();
    // After a timeout the popup is still up, so closing is allowed again and the player is not
    // stuck in it.
    if (!*planted) {
        if (seeds_) seeds_->SetAllowClose(true);
        states.Dispose();
        if (allowed_) allowed_->Clear();
        co_return false;
    }
    if (seeds_) seeds_->ClosePopup();
    // The popup gets time to close before the camera and HUD change, but one that stays open holds
    // the step only for about the timeout.
    waited = 0;
    while (OpenSeedPopup() && waited < timeout) {
        {
            platform::Task<> wait8 = platform::Delay(0.05, platform::DelayType::Unscaled, token);
            co_await wait8;
        }
        waited += 0.05;
    }
    FarmTutorialToolkit::HideHands(true);
    states.Dispose();
    if (ui::TutorialFocusWindow* focus = kit.Focus()) focus->BlockRaycast();
    if (alive.expired()) co_return false;
    kit.RecentreCamera(PlotPosition(*plot));
    kit.ReduceHud();
    {
        platform::Task<> wait9 = platform::Delay(0.1, platform::DelayType::Unscaled, token);
        co_await wait9;
    }
    kit.DisableFocus();
    co_return true;
}

// Each frame of the slide, the hand's point lies at t (0 to 1) on the screen line from where it rests on
// the seed to the plot as the scene camera sees it: a rest of a quarter of the hand's animation time, then
// the slide over the rest of it, and again from the seed.
void FarmTutorialPhase4Part1Step::StartHandSlide(platform::Transform* handTarget, const PlotEntity& plot) {
    // The previous target goes home first; otherwise its displaced position could be recorded as
    // the new home.
    KillHandSlide();
    auto* target = dynamic_cast<platform::RectTransform*>(handTarget);
    platform::RectTransform* anchor = target ? target->parentRect() : nullptr;
    PlotView* view = plot.View();
    // The target needs a parent rect because the positions below are worked out in the parent's
    // space. Without one, or without a plot view, the hand simply rests on the seed.
    if (!target || !anchor || !view) return;
    slidingTarget_ = platform::WeakRef<platform::RectTransform>(target);
    slidingTargetHome_ = target->anchoredPosition();
    (void)target->WorldPosition();  // its local position brought in line with its anchored one
    // The same resting point in two forms: start is turned into a screen point through the parent,
    // and home is the anchored position that offsets are added to.
    const platform::Vector3 start = target->localPosition();
    const platform::Vector2 home = slidingTargetHome_;
    // The popup or the plot's view can be destroyed while the tween runs; place then finds null
    // and does nothing.
    platform::WeakRef<platform::RectTransform> weakTarget(target);
    platform::WeakRef<platform::RectTransform> weakAnchor(anchor);
    platform::WeakRef<PlotView> weakPlot(view);
    std::shared_ptr<ui::CameraController> cameras = Toolkit().Camera();
    // Both ends of the line are read anew on each call, so the path follows a moving camera or
    // popup.
    auto place = [weakTarget, weakAnchor, weakPlot, cameras, start, home](float t) {
        platform::RectTransform* slid = weakTarget.Get();
        platform::RectTransform* parent = weakAnchor.Get();
        PlotView* bed = weakPlot.Get();
        platform::Camera* camera = cameras ? cameras->SceneCamera() : nullptr;
        if (!slid || !parent || !bed || !camera) return;
        (void)parent->WorldPosition();  // the chain brought up to date before it is read
        const platform::Vector3 from = parent->TransformPoint(start);
        const platform::Vector3 to = camera->WorldToScreenPoint(bed->transform().position());
        // Keeps a value outside 0 to 1 from carrying the hand past either end.
        const float at = std::clamp(t, 0.0f, 1.0f);
        // From (100, 200) to (300, 600), t = 0.5 gives (200, 400).
        const platform::Vector2 point{from.x + (to.x - from.x) * at, from.y + (to.y - from.y) * at};
        const platform::Vector2 local = parent->ScreenPointToLocalPoint(point);
        const platform::Vector2 rest = parent->ScreenPointToLocalPoint({from.x, from.y});
        // Adds only the offset from the resting point: with home (5, 10), rest (20, 30) and local
        // (70, 90) the result is (55, 70). At t = 0 local equals rest, so the target lies at home.
        slid->SetAnchoredPosition({home.x + local.x - rest.x, home.y + local.y - rest.y});
    };
    const float duration = ui::TutorialViewController::TutorialHandAnimDuration;
    // Every pass starts again from the seed.
    auto slide = platform::TweenManager::To<float>([] { return 0.0f; }, place, 1.0f, duration * 0.75f);
    // A duration of 2 gives a rest of 0.5 and a slide of 1.5, so one pass lasts exactly one hand
    // animation.
    auto sequence = platform::TweenManager::CreateSequence();
    sequence->AppendInterval(duration * 0.25f);
    sequence->Append(slide);
    sequence->SetLoops(-1, platform::LoopType::Restart);
    sequence->SetUpdate(true);
    firstViewTween_ = sequence;
}

void FarmTutorialPhase4Part1Step::KillHandSlide() {
    // Killed before the target goes home, so a later update cannot move it off again.
    if (firstViewTween_) firstViewTween_->Kill();
    firstViewTween_.reset();
    // Empty when no slide was started or the target has been destroyed, so repeated calls change
    // nothing more.
    if (platform::RectTransform* target = slidingTarget_.Get()) target->SetAnchoredPosition(slidingTargetHome_);
    slidingTarget_ = nullptr;
}

// ---- Phase 6 ----

FarmTutorialPhase4Part2Step::FarmTutorialPhase4Part2Step(
    std::shared_ptr<FarmTutorialToolkit> toolkit, std::shared_ptr<PlotsRegistry> plots,
    std::shared_ptr<IFarmTutorialAllowedTargets> allowed,
    std::shared_ptr<FarmTutorialPhase4Part1Step> planting,
    std::shared_ptr<IFarmTutorialTimerSkipPresentation> freeSkip,
    std::shared_ptr<FarmTutorialController> runner)
    : FarmTutorialStep(std::move(toolkit)),
      plots_(std::move(plots)),
      allowed_(std::move(allowed)),
      planting_(std::move(planting)),
      freeSkip_(std::move(freeSkip)),
      runner_(runner) {}

void FarmTutorialPhase4Part2Step::Run(std::function<void()> onPhaseComplete) {
    FarmTutorialToolkit::HideHands(true);
    if (allowed_) allowed_->Clear();
    Sequence(std::move(onPhaseComplete), Token()).Forget();
}

// Has to work from any stage: the popup may be absent or closed and the skip mode never switched
// on. Once a plot with a view is found, the exits that complete the phase pass through here first.
void FarmTutorialPhase4Part2Step::Finalize() {
    if (freeSkip_) freeSkip_->SetFarmPlotSkipTutorialActive(false);
    if (ui::TimerSkipPopup* popup = SkipPopup(); IsOpen(popup)) popup->Hide();
    FarmTutorialToolkit::HideHands(false);
    Toolkit().ResetTooltip();
    FarmTutorialToolkit::DisableFocus();
    if (allowed_) allowed_->Clear();
}

Task<> FarmTutorialPhase4Part2Step::Sequence(std::function<void()> onPhaseComplete, CancellationToken token) {
    {
        platform::Task<> wait10 = platform::NextFrame(token);
        co_await wait10;
    }
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    if (!kit.GameScreen()) co_return onPhaseComplete();
    // Held weakly across the waits: the farm may be left meanwhile.
    std::weak_ptr<PlotEntity> weakPlot = FarmTutorialPhase4Part1Step::FirstUnlockedPlot(plots_.get());
    PlotEntity* plot = weakPlot.lock().get();
    if (!plot || !plot->View()) co_return onPhaseComplete();
    // An empty plot ends this sequence without calling onPhaseComplete; the restarted run gets the
    // runner's RootOnComplete() instead.
    if (plot->State() == PlotStateType::Empty && planting_) {
        // Planted first; then this phase starts again from the runner.
        std::weak_ptr<FarmTutorialController> runner = runner_;
        // The phase is saved before the runner starts, so that it resumes at this one. The weak
        // capture lets the controller go while planting is under way.
        planting_->Run([runner] {
            FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Phase4Part2TimeSkip);
            if (auto live = runner.lock()) live->Run(live->RootOnComplete());
        });
        co_return;
    }
    // A ripe crop has no timer left to skip.
    if (plot->State() == PlotStateType::Ready) {
        Finalize();
        co_return onPhaseComplete();
    }
    // A plot that has gone counts as not growing, so both cases take the same exit below.
    auto growing = [weakPlot] {
        auto live = weakPlot.lock();
        return live && live->State() == PlotStateType::Growing;
    };
    const double timeout = kit.TimeoutSeconds();
    double waited = 0;
    // Checked once a second: a timeout of 10 allows at most 10 rounds.
    while (!growing() && waited < timeout) {
        {
            platform::Task<> wait11 = platform::Delay(1, platform::DelayType::Unscaled, token);
            co_await wait11;
        }
        waited += 1;
    }
    UIGrowingPlotTimerView* timerView = nullptr;
    std::shared_ptr<IPlotGrowingTimerPresenter> found;
    if (growing() && plots_ && plots_->TryResolveFromPlotScope(*plot, found)) {
        std::weak_ptr<IPlotGrowingTimerPresenter> presenter = found;
        // Only the weak pointer is kept across the wait, so the sequence does not prolong the
        // presenter's life.
        found.reset();
        // Both a test and a fetch: each call refreshes timerView through the captured reference.
        auto usable = [presenter, &timerView] {
            auto live = presenter.lock();
            return live && live->TryGetGrowingTimerView(timerView) && timerView &&
                   timerView->RectTransform() && timerView->hcButton;
        };
        {
            platform::Task<> wait12 = FarmTutorialTimeout::WaitUntilAsync(
                [usable, growing] { return usable() || !growing(); }, kit.Timeout(), token);
            co_await wait12;
        }
        // The wait also ends when the plot stops growing, so the view is tested again and an
        // incomplete one is dropped.
        if (!usable()) timerView = nullptr;
    }
    if (!growing() || !timerView) {
        Finalize();
        co_return onPhaseComplete();
    }
    platform::RectTransform* highlight = settings ? settings->cropBedPlantHighlightRect : nullptr;
    kit.UpdateRectPosition(&plot->View()->transform(), highlight);
    if (settings && settings->cropBedTooltipPoint)
        kit.ShowTooltip(settings->data.skipFree, settings->cropBedTooltipPoint, false, true);
    // Switched on before the tap is offered, so it is in force when the skip popup opens; Finalize
    // switches it off.
    if (freeSkip_) freeSkip_->SetFarmPlotSkipTutorialActive(true);
    if (allowed_) allowed_->SetAllowedPlotView(plot->View());
    kit.RecentreCamera(PlotPosition(*plot));
    // Placed a second time because the camera has been recentred since the first.
    kit.UpdateRectPosition(&plot->View()->transform(), highlight);

    auto tapped = std::make_shared<bool>(false);
    platform::WeakRef<UIGrowingPlotTimerView> weakTimer(timerView);
    platform::RectTransform* mask = timerView->tutorialMask
                                        ? timerView->tutorialMask->GetComponent<platform::RectTransform>()
                                        : timerView->RectTransform();
    if (ui::TutorialFocusWindow* focus = kit.Focus())
        focus->Activate(
            mask, nullptr,
            [tapped, weakTimer] {
                *tapped = true;
                // The view can be gone by the time of the tap, so it is looked up then, and the
                // tap is passed on to its button.
                if (UIGrowingPlotTimerView* live = weakTimer.Get(); live && live->hcButton)
                    live->hcButton->onClick().Invoke();
            },
            true, true);
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(timerView->RectTransform(), false);
    {
        // Running out of time here is not an exit: the guidance goes, and the next wait still
        // gives the skip popup time to open.
        platform::Task<> wait13 =
            FarmTutorialTimeout::WaitUntilAsync([tapped] { return *tapped; }, kit.Timeout(), token);
        co_await wait13;
    }
    kit.DisableFocus();
    kit.ResetTooltip();
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);
    {
        platform::Task<> wait14 =
            FarmTutorialTimeout::WaitUntilAsync([] { return IsOpen(SkipPopup()); }, kit.Timeout(), token);
        co_await wait14;
    }
    ui::TimerSkipPopup* popup = SkipPopup();
    // Covers both a popup that did not open in time and one without a button to point at.
    if (!IsOpen(popup) || !popup->hcButton) {
        Finalize();
        co_return onPhaseComplete();
    }
    auto* hcRect = dynamic_cast<platform::RectTransform*>(&popup->hcButton->transform());
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(hcRect, false);
    platform::WeakRef<ui::TimerSkipPopup> weakPopup(popup);
    if (ui::TutorialFocusWindow* focus = kit.Focus())
        focus->Activate(
            hcRect, nullptr,
            [weakPopup] {
                if (ui::TimerSkipPopup* live = weakPopup.Get(); live && live->hcButton)
                    live->hcButton->onClick().Invoke();
            },
            true, true);
    auto skipped = std::make_shared<bool>(false);
    platform::Subscription states = plot->PlotStateTransition().OnGameplayStateChanged().Subscribe(
        [skipped](const PlotStateChange& change) {
            if (change.Previous == PlotStateType::Growing && change.Current == PlotStateType::Ready)
                *skipped = true;
        });
    {
        platform::Task<> wait15 = FarmTutorialTimeout::WaitUntilAsync(
            [skipped, weakPlot] {
                // Two signs of success: the flag remembers a change to Ready even if the plot has
                // moved on since, and the state test catches a change made before the
                // subscription.
                auto live = weakPlot.lock();
                return *skipped || (live && live->State() == PlotStateType::Ready);
            },
            kit.Timeout(), token);
        co_await wait15;
    }
    states.Dispose();
    // Cleanup precedes the callback, because the next phase may set up the same hands and focus at
    // once.
    Finalize();
    onPhaseComplete();
}

}  // namespace hw::farm
