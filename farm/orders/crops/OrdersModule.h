#pragma once

#include <memory>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/IScopeModule.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class FarmOrderNotificationStateUpdater;
class HudOffersController;
class OrdersPickupCollectViewsController;
class OrdersPickupService;
class OrdersPoolResetTimerViewsController;
class OrdersPoolService;

// The farm scope's crop orders: the pools and their timers, the cards, the truck and its collect button,
// the remote configuration's entry point and the orders' own, in that order. The board's popup (807) and
// the truck's scene views are the composition root's to register.
class OrdersModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// Starts the orders when the farm's container is built, after the remote configuration was applied.
class OrdersEntryPoint final : public platform::IInitializable {
  public:
    using Inject = platform::Deps<OrdersPoolService, HudOffersController, OrdersPickupService,
                                  OrdersPickupCollectViewsController, OrdersPoolResetTimerViewsController,
                                  FarmOrderNotificationStateUpdater>;
    OrdersEntryPoint(std::shared_ptr<OrdersPoolService> pool, std::shared_ptr<HudOffersController> cards,
                     std::shared_ptr<OrdersPickupService> pickup,
                     std::shared_ptr<OrdersPickupCollectViewsController> collect,
                     std::shared_ptr<OrdersPoolResetTimerViewsController> countdown,
                     std::shared_ptr<FarmOrderNotificationStateUpdater> badges)
        : pool_(std::move(pool)),
          cards_(std::move(cards)),
          pickup_(std::move(pickup)),
          collect_(std::move(collect)),
          countdown_(std::move(countdown)),
          badges_(std::move(badges)) {}

    void Initialize() override;

  private:
    std::shared_ptr<OrdersPoolService> pool_;
    std::shared_ptr<HudOffersController> cards_;
    std::shared_ptr<OrdersPickupService> pickup_;
    std::shared_ptr<OrdersPickupCollectViewsController> collect_;
    std::shared_ptr<OrdersPoolResetTimerViewsController> countdown_;
    std::shared_ptr<FarmOrderNotificationStateUpdater> badges_;
};

}  // namespace hw::farm
