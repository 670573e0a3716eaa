/*
 * Declares the controller that ties one countdown view to the pools and their two cooldowns. It is
 * set up in two steps: the constructor stores what it is given, and Initialize attaches the view
 * and starts listening. From then on Refresh alone decides what is shown, until Dispose or the
 * destructor ends it.
 */
#pragma once

#include <memory>

#include "farm/orders/crops/FarmHudFollowers.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class ViewsHudActivityService;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::farm {

class GameScreenHudOrchestrator;
class LocationView;
class OrdersPoolResetTimer;
class OrdersPoolResetTimerView;
class OrdersPoolService;
class SpecialOrdersPoolResetTimer;

// The countdown over the farm while both pools rest: the sooner of the two running cooldowns, refreshed
// once a second and on every change of the pools.
class OrdersPoolResetTimerViewsController {
  public:
    using Inject = platform::Deps<OrdersPoolResetTimerView, LocationView, ui::WorldToUIFollower,
                                  OrdersPoolService, OrdersPoolResetTimer, SpecialOrdersPoolResetTimer,
                                  GameScreenHudOrchestrator, ui::ViewsHudActivityService>;
    OrdersPoolResetTimerViewsController(std::shared_ptr<OrdersPoolResetTimerView> view,
                                        std::shared_ptr<LocationView> location,
                                        std::shared_ptr<ui::WorldToUIFollower> follower,
                                        std::shared_ptr<OrdersPoolService> pool,
                                        std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
                                        std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown,
                                        std::shared_ptr<GameScreenHudOrchestrator> hud,
                                        std::shared_ptr<ui::ViewsHudActivityService> hudActivity);
    // The subscriptions capture `this`, so they must end before the object does.
    ~OrdersPoolResetTimerViewsController() { Dispose(); }

    void Initialize();
    void Dispose();
    // Follows the last SetShown, made by Refresh or Dispose.
    bool IsShown() const { return view_.IsShown(); }

  private:
    void Refresh();

    // Keeps the view object owned here, while view_ is handed just a raw pointer to it.
    std::shared_ptr<OrdersPoolResetTimerView> viewObject_;
    std::shared_ptr<LocationView> location_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    std::shared_ptr<OrdersPoolService> pool_;
    // Either cooldown may be null; Refresh then goes by the other.
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown_;
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity_;
    platform::CompositeDisposable disposables_;
    // Given raw pointers to the follower, the HUD activity service and the orchestrator. Being
    // declared after their owners, it is destroyed before them.
    FarmHudFollowerView<OrdersPoolResetTimerView> view_;
    // True from a successful Initialize until Dispose; it stops a second Initialize from
    // subscribing twice.
    bool initialized_ = false;
};

}  // namespace hw::farm
