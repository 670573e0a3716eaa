/*
 * Decides whether the countdown floats over the farm and what it reads. Initialize attaches the
 * view, hides it and subscribes; the signals and the one-second tick then lead to Refresh, which
 * works out the whole state anew and keeps nothing between calls. Dispose ends the subscriptions
 * and hides the view.
 */
#include "farm/orders/crops/board/OrdersPoolResetTimerViewsController.h"

#include <algorithm>
#include <optional>

#include "core/time/HmsTimerFormatter.h"
#include "farm/fields/LocationView.h"
#include "farm/orders/crops/FarmHudFollowers.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "platform/runtime/Observables.h"

namespace hw::farm {

OrdersPoolResetTimerViewsController::OrdersPoolResetTimerViewsController(
    std::shared_ptr<OrdersPoolResetTimerView> view, std::shared_ptr<LocationView> location,
    std::shared_ptr<ui::WorldToUIFollower> follower, std::shared_ptr<OrdersPoolService> pool,
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown,
    std::shared_ptr<GameScreenHudOrchestrator> hud, std::shared_ptr<ui::ViewsHudActivityService> hudActivity)
    : viewObject_(std::move(view)),
      location_(std::move(location)),
      follower_(std::move(follower)),
      pool_(std::move(pool)),
      standardCooldown_(std::move(standardCooldown)),
      specialCooldown_(std::move(specialCooldown)),
      hud_(std::move(hud)),
      hudActivity_(std::move(hudActivity)) {}

void OrdersPoolResetTimerViewsController::Initialize() {
    // A missing view, place, anchor or pool leaves initialized_ false, so a later call can try
    // again. The two cooldowns may be missing; they then count as not running.
    if (initialized_ || !viewObject_ || !location_ || !location_->OrdersPoolResetTimerAnchor || !pool_)
        return;
    initialized_ = true;
    // Must come before the first Refresh, which returns early while view_ is empty.
    view_.Attach(viewObject_.get(), {follower_.get(), hudActivity_.get(), hud_.get()});
    viewObject_->SetFollowPoint(location_->OrdersPoolResetTimerAnchor);
    viewObject_->Hide(true);
    auto refresh = [this](const auto&) { Refresh(); };
    if (standardCooldown_) standardCooldown_->ActiveStateChanged().Subscribe(refresh).AddTo(disposables_);
    if (specialCooldown_) specialCooldown_->ActiveStateChanged().Subscribe(refresh).AddTo(disposables_);
    pool_->ActiveOrders().ObserveCountChanged().Subscribe(refresh).AddTo(disposables_);
    pool_->ActiveSpecialOrders().ObserveCountChanged().Subscribe(refresh).AddTo(disposables_);
    pool_->IsSpecialCompleted().Subscribe(refresh).AddTo(disposables_);
    // Without the tick the text would stand still between changes of the pools.
    platform::Observables::Interval(1).Subscribe(refresh).AddTo(disposables_);
    Refresh();
}

void OrdersPoolResetTimerViewsController::Refresh() {
    OrdersPoolResetTimerView* view = view_.Get();
    if (!view) return;
    // Completed special orders count as resting even while they are still listed.
    const bool resting = pool_->ActiveOrders().Empty() &&
                         (pool_->ActiveSpecialOrders().Empty() || pool_->IsSpecialCompleted().Value());
    // Stays empty when a pool still has orders or no cooldown runs, and the view is then hidden.
    // With 90 and 40 seconds left it becomes 40; with one cooldown running it takes that one.
    std::optional<platform::TimeSpan> left;
    if (resting)
        for (auto remaining :
             {standardCooldown_ ? standardCooldown_->GetRemainingTimeIfActive() : std::nullopt,
              specialCooldown_ ? specialCooldown_->GetRemainingTimeIfActive() : std::nullopt})
            if (remaining && (!left || *remaining < *left)) left = remaining;
    if (!left) return view_.SetShown(false);
    static const core::HmsTimerFormatter formatter;
    // A cooldown just past its end reads zero, not a negative time. The text is set before the
    // view is shown, so an old time does not flash up.
    view->SetTimeText(formatter.Format(std::max(*left, platform::TimeSpan::Zero())));
    view_.SetShown(true);
}

void OrdersPoolResetTimerViewsController::Dispose() {
    // Ended before the view is hidden, or a late tick could show it again.
    disposables_.Dispose();
    if (!initialized_) return;
    initialized_ = false;
    view_.SetShown(false);
}

}  // namespace hw::farm
