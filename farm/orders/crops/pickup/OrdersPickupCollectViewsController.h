/*
 * Pairs a button view that follows a world point with the controller that decides when it shows.
 * The controller shares ownership of the view and services, and works the view through a follower
 * wrapper that is given raw pointers to them. Construction only stores the dependencies;
 * Initialize must run before anything is shown, and the destructor disposes.
 */
#pragma once

#include <memory>

#include "farm/fields/FollowingView.h"
#include "farm/orders/crops/FarmHudFollowers.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class Button;
}
namespace hw::ui {
class ViewsHudActivityService;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::farm {

class GameScreenHudOrchestrator;
class OrdersPickupService;
class OrdersPoolService;
class PickupView;
class PickupViewController;

// The collect button that floats over the truck while it waits to be collected.
class OrdersPickupCollectView : public FollowingView<> {
  public:
    // Authored.
    platform::Button* CollectButton = nullptr;
};

// Shows the collect button exactly while the truck is back, no trip is under way and the farm tutorial
// is over.
class OrdersPickupCollectViewsController {
  public:
    using Inject = platform::Deps<OrdersPickupCollectView, ui::WorldToUIFollower, OrdersPickupService,
                                  OrdersPoolService, PickupView, PickupViewController, core::UIButtonManager,
                                  GameScreenHudOrchestrator, ui::ViewsHudActivityService>;
    // The parameters stand in the same order as the types in Inject; change both together.
    OrdersPickupCollectViewsController(
        std::shared_ptr<OrdersPickupCollectView> view, std::shared_ptr<ui::WorldToUIFollower> follower,
        std::shared_ptr<OrdersPickupService> pickup, std::shared_ptr<OrdersPoolService> pool,
        std::shared_ptr<PickupView> truck, std::shared_ptr<PickupViewController> truckController,
        std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<GameScreenHudOrchestrator> hud,
        std::shared_ptr<ui::ViewsHudActivityService> hudActivity);
    // Dispose runs while the members are still alive, which hiding the view and removing the
    // handlers rely on.
    ~OrdersPickupCollectViewsController() { Dispose(); }

    void Initialize();
    void Dispose();
    bool IsShown() const { return view_.IsShown(); }

  private:
    // Takes no argument because it reads the current state itself, so calling it more often than
    // needed does not change the outcome.
    void Refresh();

    std::shared_ptr<OrdersPickupCollectView> viewObject_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    std::shared_ptr<OrdersPickupService> pickup_;
    std::shared_ptr<OrdersPoolService> pool_;
    std::shared_ptr<PickupView> truck_;
    std::shared_ptr<PickupViewController> truckController_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity_;
    platform::CompositeDisposable disposables_;
    // Declared after the shared pointers and so destroyed before them: it was attached with raw
    // pointers to objects they own.
    FarmHudFollowerView<OrdersPickupCollectView> view_;
    // Set once Initialize has passed its checks and cleared by Dispose, which skips the view's
    // teardown when it is false.
    bool initialized_ = false;
};

}  // namespace hw::farm
