/*
 * Keeps a plot's countdown view in step with the plot. State changes and a one-second tick both
 * end in Refresh, which first lets the plot ripen if it is due, then shows or hides the view and
 * rewrites the time left. Plot, view and follower are held weakly, so each use checks that they
 * still exist. Nothing is followed until Initialize has run.
 */
#include "farm/fields/plots/PlotGrowingTimerPresenter.h"

#include "core/time/HmsTimerFormatter.h"
#include "core/time/Timer.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

void UIGrowingPlotTimerView::ApplyFarmPlotDistanceScale(float distanceScaleMultiplier, float) {
    if (root) root->SetLocalScale(platform::Vector3::One() * distanceScaleMultiplier);
}

PlotGrowingTimerPresenter::PlotGrowingTimerPresenter(std::weak_ptr<PlotEntity> plot,
                                                     UIGrowingPlotTimerView* view,
                                                     ui::WorldToUIFollower* follower,
                                                     std::function<void(PlotEntity&)> onSkip)
    : plot_(std::move(plot)), view_(view), follower_(follower), onSkip_(std::move(onSkip)) {}

// The subscribed callbacks hold a bare this, so they are cut before the members they use go away.
PlotGrowingTimerPresenter::~PlotGrowingTimerPresenter() {
    subscriptions_.Dispose();
}

void PlotGrowingTimerPresenter::Initialize() {
    auto plot = plot_.lock();
    if (!plot) return;
    if (UIGrowingPlotTimerView* view = view_.Get(); view && view->hcButton)
        view->hcButton->onClick().AddListener([this] {
            // The state is read at the tap, not when the listener was added, so a plot that has
            // ripened since is not handed on.
            if (auto alive = plot_.lock(); alive && onSkip_ && alive->State() == PlotStateType::Growing)
                onSkip_(*alive);
        });
    plot->PlotStateTransition()
        .OnGameplayStateChanged()
        .Subscribe([this](const PlotStateChange&) { Refresh(); })
        .AddTo(subscriptions_);
    platform::Observables::Interval(1.0).Subscribe([this](std::int64_t) { Refresh(); }).AddTo(subscriptions_);
    // The interval's first tick comes a second later; without this call a plot that is already
    // growing would show no timer until then.
    Refresh();
}

bool PlotGrowingTimerPresenter::TryGetGrowingTimerView(UIGrowingPlotTimerView*& view) const {
    // The out pointer is null whenever the result is false: timer hidden, or view destroyed while
    // shown.
    view = shown_ ? view_.Get() : nullptr;
    return view != nullptr;
}

void PlotGrowingTimerPresenter::Refresh() {
    auto plot = plot_.lock();
    UIGrowingPlotTimerView* view = view_.Get();
    if (!plot || !view) return;
    // Ripening re-enters through the state change.
    if (plot->PlotStateTransition().RipenIfDue()) return;
    const bool growing = plot->State() == PlotStateType::Growing;
    // Only a flip between growing and not growing gets in here, so the ticks in between do not add
    // the view to the follower again.
    if (growing != shown_) {
        shown_ = growing;
        if (growing) {
            if (ui::WorldToUIFollower* follower = follower_.Get()) follower->AddFollowObject(*view, false);
            view->Show(true);
        } else {
            view->Hide(true);
        }
    }
    if (!growing) return;
    const GrowObjectConfig* crop = GrowObjectConfigsRegistry::Instance().Get(plot->Data().growObjectType);
    if (view->cropIcon && crop) view->cropIcon->SetSprite(crop->IconSprite);
    if (auto timer = plot->PlotStateTransition().GrowTimer(); timer && view->timerLabel)
        view->timerLabel->SetText(core::HmsTimerFormatter().Format(timer->RemainingTime()));
}

}  // namespace hw::farm
