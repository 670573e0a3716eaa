#pragma once

#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class ITimeProvider;
}

namespace hw::farm {

class IPlotTimerPersistenceService;
class OrdersPoolResetTimer;
class PlotsRegistry;
class SpecialOrdersPoolResetTimer;

// Keeps the two farm pushes registered while the player is on the farm: the harvest (now while a plot is
// ripe, else when the first growing plot ripens) and the special orders' return (when their cooldown
// ends). A new request replaces the older one of its id; they are flushed when the app loses focus or
// quits and when the farm is left.
class FarmPushNotificationsCoordinator final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<PlotsRegistry, IPlotTimerPersistenceService, OrdersPoolResetTimer,
                                  SpecialOrdersPoolResetTimer>;
    FarmPushNotificationsCoordinator(std::shared_ptr<PlotsRegistry> plots,
                                     std::shared_ptr<IPlotTimerPersistenceService> plotTimers,
                                     std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
                                     std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown);
    ~FarmPushNotificationsCoordinator() override { Dispose(); }

    void Initialize() override;
    void Dispose() override;
    void RefreshPushes();

  private:
    void RefreshHarvestPush();
    void RefreshSpecialPush();
    void RefreshAndFlush();

    std::shared_ptr<PlotsRegistry> plots_;
    std::shared_ptr<IPlotTimerPersistenceService> plotTimers_;
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown_;
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown_;
    std::shared_ptr<core::ITimeProvider> clock_;
    platform::CompositeDisposable disposables_;
    bool running_ = false;
};

}  // namespace hw::farm
