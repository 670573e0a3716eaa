#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/time/ITimer.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"
#include "progression/EnergyChangedEvent.h"

namespace hw::core {
class ITimeProvider;
}

namespace hw::progression {

// Energy pays for scripted events: one event costs EnergyPerStory unless free-story mode is on. Below the
// maximum, one point comes back per recharge period; the timer's state is published every second.
class EnergyController {
  public:
    // (remaining time, expired)
    using TimerUpdate = std::pair<platform::TimeSpan, bool>;
    using Inject = platform::Deps<>;

    EnergyController();
    ~EnergyController();
    EnergyController(const EnergyController&) = delete;
    EnergyController& operator=(const EnergyController&) = delete;

    static EnergyController* Instance() { return instance_; }

    // Authored settings.
    bool isFeatureEnabled = true;
    std::int32_t energyPerStory = 5;
    std::int32_t maxEnergy = 50;
    double rechargeSeconds = 300;

    // Starts full, with the recharge timer on the given clock (the registry's when absent).
    void Setup(std::shared_ptr<core::ITimeProvider> timeProvider = nullptr);
    void Dispose();

    bool IsFeatureEnabled() const { return isFeatureEnabled; }
    std::int32_t EnergyPerStory() const { return energyPerStory; }
    std::int32_t MaxEnergy() const { return maxEnergy; }
    platform::ReadOnlyReactiveProperty<std::int32_t> Energy() const { return energy_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsFree() const { return isFree_.AsReadOnly(); }
    void ToggleFreeStory(bool isFree) { isFree_.SetValue(isFree); }

    platform::Observable<EnergyChangedEvent> OnEnergyChanged() const { return onEnergyChanged_; }
    // Created for the widgets; nothing raises it.
    platform::Observable<std::int32_t> OnMaxEnergyUpdated() const { return onMaxEnergyUpdated_; }
    platform::Observable<TimerUpdate> OnTimerUpdate() const { return onTimerUpdate_; }
    // Absent before Setup.
    const core::ITimer* RechargeTimer() const { return rechargeTimer_.get(); }

    // Ignores amounts of 0 or less.
    void AddEnergy(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
                   platform::WeakRef<platform::Transform> target = {});
    // Pays for one event; false, with nothing changed, when the energy is short.
    bool TryContinueStory(platform::Vector3 claimPos, bool isScenePos,
                          platform::WeakRef<platform::Transform> target = {});

  private:
    static inline EnergyController* instance_ = nullptr;

    void SetEnergy(std::int32_t value, std::int32_t delta, platform::Vector3 claimPos, bool isScenePos,
                   platform::WeakRef<platform::Transform> target, bool immediate);
    void EvaluateTimer();
    void Tick();

    platform::ReactiveProperty<std::int32_t> energy_{0};
    platform::ReactiveProperty<bool> isFree_{false};
    platform::Subject<EnergyChangedEvent> onEnergyChanged_;
    platform::Subject<std::int32_t> onMaxEnergyUpdated_;
    platform::Subject<TimerUpdate> onTimerUpdate_;
    std::unique_ptr<core::ITimer> rechargeTimer_;
    bool timerRunning_ = false;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::progression
