/*
 * Keeps a collect button in step with the truck. Initialize attaches the view, wires the click to
 * the pickup service and subscribes Refresh to the truck's state, the pool's completed batches and
 * the tutorial phase. Refresh works visibility out afresh from the truck controller and the pool,
 * so the events carry no data it needs. Dispose takes the handlers off again and hides the view.
 */
#include "farm/orders/crops/pickup/OrdersPickupCollectViewsController.h"

#include "core/feedback/UIButtonManager.h"
#include "farm/orders/crops/FarmHudFollowers.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "platform/ui/Button.h"

namespace hw::farm {

OrdersPickupCollectViewsController::OrdersPickupCollectViewsController(
    std::shared_ptr<OrdersPickupCollectView> view, std::shared_ptr<ui::WorldToUIFollower> follower,
    std::shared_ptr<OrdersPickupService> pickup, std::shared_ptr<OrdersPoolService> pool,
    std::shared_ptr<PickupView> truck, std::shared_ptr<PickupViewController> truckController,
    std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<GameScreenHudOrchestrator> hud,
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity)
    : viewObject_(std::move(view)),
      follower_(std::move(follower)),
      pickup_(std::move(pickup)),
      pool_(std::move(pool)),
      truck_(std::move(truck)),
      truckController_(std::move(truckController)),
      buttons_(std::move(buttons)),
      hud_(std::move(hud)),
      hudActivity_(std::move(hudActivity)) {}

void OrdersPickupCollectViewsController::Initialize() {
    // Leaves initialized_ false when the view, the truck or its money origin is missing, so a
    // later call can still succeed; a repeated call after success must not subscribe twice.
    if (initialized_ || !viewObject_ || !truck_ || !truck_->CollectMoneyOrigin()) return;
    initialized_ = true;
    view_.Attach(viewObject_.get(), {follower_.get(), hudActivity_.get(), hud_.get()});
    // Without an anchor no follow point is set here, and the rest of the setup still runs.
    if (platform::GameObject* anchor = truck_->CollectMoneyButtonAnchor())
        viewObject_->SetFollowPoint(&anchor->transform());
    viewObject_->Hide(true);
    if (viewObject_->CollectButton)
        viewObject_->CollectButton->onClick().AddListener([this] {
            if (buttons_) buttons_->OnClick(*viewObject_->CollectButton);
            if (pickup_) pickup_->Collect();
        });
    if (truckController_) {
        // The handler captures this, so its id is kept for removal; the disposable holds its own
        // share of the controller, which is therefore alive when the handler comes off.
        const auto id = truckController_->OnStateChanged().Add([this](PickupState) { Refresh(); });
        disposables_.Add(platform::Disposable(
            [controller = truckController_, id] { controller->OnStateChanged().Remove(id); }));
    }
    if (pool_)
        pool_->OnOrdersCompletedBatch()
            .Subscribe([this](const std::vector<ActiveOrderData>&) { Refresh(); })
            .AddTo(disposables_);
    // This event is static and outlives the controller: a handler left behind would call into a
    // destroyed object.
    const auto phaseId = FarmTutorialPersistence::PhaseChanged().Add([this] { Refresh(); });
    disposables_.Add(
        platform::Disposable([phaseId] { FarmTutorialPersistence::PhaseChanged().Remove(phaseId); }));
    // The truck may already be Arrived before the subscriptions exist, and no event would then
    // report it.
    Refresh();
}

void OrdersPickupCollectViewsController::Refresh() {
    // Arrived alone is not enough: with a departure trip in progress the button stays hidden, as
    // it does without a truck controller or a pool.
    const bool wanted = truckController_ && truckController_->State() == PickupState::Arrived &&
                        !truckController_->IsDepartureTripInProgress() && pool_ &&
                        pool_->IsTutorialCompleted();
    view_.SetShown(wanted);
}

void OrdersPickupCollectViewsController::Dispose() {
    // Subscriptions go first, so no event can show the view again while it is being taken down.
    disposables_.Dispose();
    if (!initialized_) return;
    initialized_ = false;
    view_.SetShown(false);
    // No handle to the click listener was kept, and it captures this, so the button's whole list
    // is cleared.
    if (OrdersPickupCollectView* view = view_.Get(); view && view->CollectButton)
        view->CollectButton->onClick().RemoveAllListeners();
}

}  // namespace hw::farm
