/*
 * Carries a remote record from text to the live configuration in two stages. The applier parses
 * and judges the text and publishes a record under the key; the entry point subscribes to that
 * key, judges each record again and copies it into the configuration. Timers that were running are
 * then armed again. A refused record is logged and changes nothing that is already published or
 * applied.
 */
#include "farm/orders/crops/pool/OrdersConfigRemote.h"

#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "farm/orders/crops/pool/PersistentTimerService.h"
#include "platform/runtime/Log.h"
#include "services/config/IConfigService.h"

namespace hw::farm {

namespace {

void Refuse(const std::string& why) {
    platform::Log::Warning(std::string("[ConfigService] Remote key '") + OrdersRemoteConfig::kKey +
                           "' refused: " + why + "; the orders configuration in force stays");
}

}  // namespace

// Form is checked before content, and either failure logs why and falls back to KeepInUse instead
// of publishing the record.
void OrdersRemoteConfigApplier::Apply(const std::string& value, services::IConfigService& configService) {
    platform::Log::Info(std::string("Remote ") + OrdersRemoteConfig::kKey + ": " + value);
    OrdersRemoteConfig record;
    if (!OrdersRemoteConfig::TryParse(value, record)) {
        Refuse("it is not a record of its type");
        return KeepInUse(configService);
    }
    if (std::string why = record.Refusal(); !why.empty()) {
        Refuse(why);
        return KeepInUse(configService);
    }
    Publish(configService, std::move(record));
}

// Describes the configuration as it stands at the call and publishes that without asking Refusal;
// the entry point does so on receipt.
void OrdersRemoteConfigApplier::ApplyDefault(services::IConfigService& configService) {
    if (config_) Publish(configService, OrdersRemoteConfig::From(*config_));
}

// After the first publication a bad value changes nothing; before it, the configuration in force
// is published so that subscribers get a record at all.
void OrdersRemoteConfigApplier::KeepInUse(services::IConfigService& configService) {
    if (!published_) ApplyDefault(configService);
}

void OrdersRemoteConfigApplier::Publish(services::IConfigService& configService, OrdersRemoteConfig record) {
    published_ = true;
    configService.ApplyConfig<OrdersRemoteConfig>(OrdersRemoteConfig::kKey, std::move(record));
}

OrdersConfigRemoteEntryPoint::OrdersConfigRemoteEntryPoint(
    std::shared_ptr<services::IConfigService> configService, std::shared_ptr<OrdersConfig> ordersConfig,
    std::shared_ptr<PersistentTimerService> persistentTimerService,
    std::shared_ptr<OrdersPoolResetTimer> ordersPoolResetTimer,
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialOrdersPoolResetTimer,
    std::shared_ptr<GlobalOrdersResetTimer> globalOrdersResetTimer)
    : configService_(std::move(configService)),
      ordersConfig_(std::move(ordersConfig)),
      persistentTimerService_(std::move(persistentTimerService)),
      ordersPoolResetTimer_(std::move(ordersPoolResetTimer)),
      specialOrdersPoolResetTimer_(std::move(specialOrdersPoolResetTimer)),
      globalOrdersResetTimer_(std::move(globalOrdersResetTimer)) {}

void OrdersConfigRemoteEntryPoint::Initialize() {
    // Drops an earlier subscription, so a repeated call does not apply each record twice.
    subscription_.Dispose();
    if (!configService_) return;
    subscription_ =
        configService_->GetConfig<OrdersRemoteConfig>(OrdersRemoteConfig::kKey)
            .Subscribe([this](const OrdersRemoteConfig& record) { OnRemoteConfigReceived(record); });
}

void OrdersConfigRemoteEntryPoint::OnRemoteConfigReceived(const OrdersRemoteConfig& remoteConfig) {
    if (!ordersConfig_) return;
    // The applier refuses such records; one published by other means is refused here the same way.
    if (std::string why = remoteConfig.Refusal(); !why.empty()) return Refuse(why);
    // Noted before ApplyRemote changes the durations, so only timers running under the old
    // settings are armed again; activating an idle pool timer would start a cooldown for a pool
    // that had not run out.
    const bool hadPool = ordersPoolResetTimer_ && ordersPoolResetTimer_->HasActiveTimer();
    const bool hadSpecial = specialOrdersPoolResetTimer_ && specialOrdersPoolResetTimer_->HasActiveTimer();
    const bool hadGlobal = HasActiveGlobalTimer();
    ordersConfig_->ApplyRemote(&remoteConfig);
    if (hadPool) ordersPoolResetTimer_->ActivateTimer();
    if (hadSpecial) specialOrdersPoolResetTimer_->ActivateTimer();
    if (hadGlobal) globalOrdersResetTimer_->EnsureTimerActive();
}

bool OrdersConfigRemoteEntryPoint::HasActiveGlobalTimer() const {
    if (!persistentTimerService_ || !globalOrdersResetTimer_) return false;
    // Asked first, so that Get with its zero duration is reached only for a timer that exists; an
    // expired one counts as not running.
    if (!persistentTimerService_->HasTimer(GlobalOrdersResetTimer::kTimerId)) return false;
    return !persistentTimerService_->Get(GlobalOrdersResetTimer::kTimerId, platform::TimeSpan::Zero())
                ->IsExpired();
}

}  // namespace hw::farm
