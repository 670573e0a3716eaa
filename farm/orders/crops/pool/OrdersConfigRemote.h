#pragma once

#include <memory>
#include <string>

#include "farm/orders/crops/pool/OrdersConfig.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"
#include "services/config/IRemoteApplier.h"

namespace hw::services {
class IConfigService;
}

namespace hw::farm {

class GlobalOrdersResetTimer;
class OrdersPoolResetTimer;
class PersistentTimerService;
class SpecialOrdersPoolResetTimer;

// Publishes the record of "farm_orders_config", or the configuration in force when the key has none. A
// record that does not read, or that would hang or empty the farm (a duration missing or not above 0, no
// standard difficulty weight), is refused with a warning and the record in use stays.
class OrdersRemoteConfigApplier final : public services::IRemoteApplier {
  public:
    explicit OrdersRemoteConfigApplier(std::shared_ptr<const OrdersConfig> config)
        : config_(std::move(config)) {}

    std::string_view Key() const override { return OrdersRemoteConfig::kKey; }
    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;

  private:
    void KeepInUse(services::IConfigService& configService);
    void Publish(services::IConfigService& configService, OrdersRemoteConfig record);

    std::shared_ptr<const OrdersConfig> config_;
    bool published_ = false;
};

// Applies the latest remote record to the process's orders configuration on each farm visit, before the
// pools are set up; running pool timers keep their stored expiries and are armed again.
class OrdersConfigRemoteEntryPoint final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<services::IConfigService, OrdersConfig, PersistentTimerService,
                                  OrdersPoolResetTimer, SpecialOrdersPoolResetTimer, GlobalOrdersResetTimer>;
    OrdersConfigRemoteEntryPoint(std::shared_ptr<services::IConfigService> configService,
                                 std::shared_ptr<OrdersConfig> ordersConfig,
                                 std::shared_ptr<PersistentTimerService> persistentTimerService,
                                 std::shared_ptr<OrdersPoolResetTimer> ordersPoolResetTimer,
                                 std::shared_ptr<SpecialOrdersPoolResetTimer> specialOrdersPoolResetTimer,
                                 std::shared_ptr<GlobalOrdersResetTimer> globalOrdersResetTimer);
    ~OrdersConfigRemoteEntryPoint() override { Dispose(); }

    void Initialize() override;
    void Dispose() override { subscription_.Dispose(); }
    void OnRemoteConfigReceived(const OrdersRemoteConfig& remoteConfig);

  private:
    bool HasActiveGlobalTimer() const;

    std::shared_ptr<services::IConfigService> configService_;
    std::shared_ptr<OrdersConfig> ordersConfig_;
    std::shared_ptr<PersistentTimerService> persistentTimerService_;
    std::shared_ptr<OrdersPoolResetTimer> ordersPoolResetTimer_;
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialOrdersPoolResetTimer_;
    std::shared_ptr<GlobalOrdersResetTimer> globalOrdersResetTimer_;
    platform::Disposable subscription_;
};

}  // namespace hw::farm
