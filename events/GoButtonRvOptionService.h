#pragma once

#include <memory>

#include "core/time/Timer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "services/config/GoButtonHcOptionConfig.h"

namespace hw::services {
class IConfigService;
}

namespace hw::events {

// Whether a video answer of an event offers hard currency instead (remote "hc_option_in_go_button"), at
// what price, and how many video or ticket uses the choice allows before a cool-down: the uses come back
// all at once when the last one has been spent and the cool-down (on the game clock) has run out. It
// grants nothing itself; the choice popup pays and reports each video or ticket use here.
class GoButtonRvOptionService : public platform::IDisposable {
  public:
    static constexpr const char* kRemoteKey = "hc_option_in_go_button";
    static constexpr const char* InitializedKey = "GoButtonRv_Initialized";
    static constexpr const char* RemainingUsesKey = "GoButtonRv_RemainingUses";
    static constexpr const char* CooldownExpiryKey = "GoButtonRv_CooldownExpiry";
    static constexpr double kDefaultResetHours = 12.0;

    using Config = services::GoButtonHcOptionConfig;
    using Inject = platform::Deps<services::IConfigService>;

    explicit GoButtonRvOptionService(std::shared_ptr<services::IConfigService> configService);
    ~GoButtonRvOptionService() override;
    GoButtonRvOptionService(const GoButtonRvOptionService&) = delete;
    GoButtonRvOptionService& operator=(const GoButtonRvOptionService&) = delete;

    // Null before construction.
    static GoButtonRvOptionService* Instance() { return s_instance; }

    // Starts with the built-in default, so there is always a record.
    platform::ReadOnlyReactiveProperty<Config> CurrentConfig() const { return currentConfig_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsCapped() const { return isCapped_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<int> RemainingUses() const { return remainingUses_.AsReadOnly(); }
    const core::IReadonlyTimer& CappingTimer() const { return cooldownTimer_; }

    bool IsFeatureEnabled() const;
    int HardCurrencyPrice() const;
    int DailyLimit() const;
    platform::TimeSpan ResetDuration() const;

    // One video or ticket use made in the choice popup.
    void RecordRvUsed();
    void Dispose() override;

  private:
    void Load();
    void OnConfig(const Config& config);
    void ClampToLimit();
    void CheckReset();
    void UpdateCap();
    void Tick();
    void Save();

    static inline GoButtonRvOptionService* s_instance = nullptr;
    core::Timer cooldownTimer_;
    platform::ReactiveProperty<Config> currentConfig_{Config{}};
    platform::ReactiveProperty<int> remainingUses_{0};
    platform::ReactiveProperty<bool> isCapped_{false};
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::events
