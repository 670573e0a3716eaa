#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/time/ITimer.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"
#include "progression/EnergyChangedEvent.h"
#include "progression/EnergyConfigData.h"

namespace hw::core {
class ITimeProvider;
}

namespace hw::progression {

// Energy pays for scripted events: one event costs energyPerStory unless free-story mode is on. Below the
// house's maximum, EnergyRechargeAmount comes back every EnergyRechargeTime seconds of real (UTC) time,
// also while the game is closed: the count and the save instant are stored and the missed cycles are
// credited at start and on resume.
class EnergyController {
  public:
    // (remaining time, stopped)
    using TimerUpdate = std::pair<platform::TimeSpan, bool>;
    using Inject = platform::Deps<>;

    static constexpr const char* kEnergyCountKey = "EnergyCount";
    static constexpr const char* kEnergyLastUpdateUtcKey = "EnergyLastUpdateUtc";

    // Takes its settings from EnergySettings.
    EnergyController();
    ~EnergyController();
    EnergyController(const EnergyController&) = delete;
    EnergyController& operator=(const EnergyController&) = delete;

    static EnergyController* Instance() { return instance_; }

    // Settings, copied from the asset; tests and the debug tools may change them before Setup.
    bool featureToggle = true;
    std::vector<EnergyConfigData> energyConfigs;  // by house; the last serves every later house
    std::int32_t energyPerStory = 5;
    std::string adPlacementId = "EnergyAd";
    std::int32_t maxVideoRewards = 5;

    // Chooses the configuration, creates the timer on the given clock (the registry's when absent) and
    // credits the time since the last save.
    void Setup(std::shared_ptr<core::ITimeProvider> timeProvider = nullptr);
    void Dispose();

    bool IsFeatureEnabled() const { return featureToggle; }
    std::int32_t EnergyPerStory() const { return energyPerStory; }
    std::int32_t MaxVideoRewards() const { return maxVideoRewards; }
    const std::string& AdPlacementId() const { return adPlacementId; }
    // The maximum of the configuration in force.
    std::int32_t MaxEnergy() const { return currentConfig_.MaxEnergy; }
    const EnergyConfigData& CurrentConfig() const { return currentConfig_; }
    platform::ReadOnlyReactiveProperty<std::int32_t> Energy() const { return energy_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsFree() const { return isFree_.AsReadOnly(); }
    void ToggleFreeStory(bool isFree) { isFree_.SetValue(isFree); }
    // True while the one-second regeneration tick runs.
    bool IsRegenerating() const { return tick_.has_value(); }

    platform::Observable<EnergyChangedEvent> OnEnergyChanged() const { return onEnergyChanged_; }
    // Declared for the widgets; nothing raises it.
    platform::Observable<std::int32_t> OnMaxEnergyUpdated() const { return onMaxEnergyUpdated_; }
    platform::Observable<TimerUpdate> OnTimerUpdate() const { return onTimerUpdate_; }
    // Absent before Setup.
    const core::ITimer* RechargeTimer() const { return rechargeTimer_.get(); }

    // Fails, changing nothing, for a negative amount or more than the current energy; 0 succeeds.
    bool TrySpendEnergy(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
                        platform::WeakRef<platform::Transform> target, bool immediately);
    // Pays for one event (nothing in free-story mode).
    bool TryContinueStory(platform::Vector3 claimPos, bool isScenePos,
                          platform::WeakRef<platform::Transform> target = {});
    // What TryContinueStory takes now.
    std::int32_t StoryCost() const { return isFree_.Value() ? 0 : energyPerStory; }
    // Gives back, without effect, what a press paid for an event that then did not play.
    void RefundStory(std::int32_t spent) { AddEnergyImmediately(spent); }
    // A reward with a fly-in effect; no upper bound. Ignores amounts of 0 or less.
    void AddEnergy(std::int32_t energyCount, platform::Vector3 claimPos, bool isScenePos,
                   platform::WeakRef<platform::Transform> target = {});
    // An addition without effect.
    void AddEnergyImmediately(std::int32_t energyCount);
    // Refill for a newly opened house; nothing at or above the current maximum.
    void ResetToMaxEnergy();

    // Writes "EnergyCount", and the instant while below the maximum, and flushes the store.
    void SaveState();
    // Credits the cycles since the last save (at start and on resume).
    void CalculateProgressSinceLastSave();

  private:
    static inline EnergyController* instance_ = nullptr;

    void ChooseConfig();
    void SetEnergy(std::int32_t value, std::int32_t delta, platform::Vector3 claimPos, bool isScenePos,
                   platform::WeakRef<platform::Transform> target, bool immediate);
    void EvaluateRechargeState();
    void StartRegeneration();
    void StopRegeneration();
    void Tick();
    void CompleteCycle();
    platform::TimeSpan Cycle() const;
    platform::DateTime UtcNow() const;
    void OnPause(bool paused);
    // Sets "EnergyCount", and lastUpdate while below the maximum (else deletes it), without a flush.
    void WriteState(platform::DateTime lastUpdate);
    void StoreChange();

    platform::ReactiveProperty<std::int32_t> energy_{0};
    platform::ReactiveProperty<bool> isFree_{false};
    EnergyConfigData currentConfig_;
    std::shared_ptr<core::ITimeProvider> timeProvider_;
    std::unique_ptr<core::ITimer> rechargeTimer_;
    std::optional<platform::Subscription> tick_;
    platform::DateTime lastTickUtc_;
    platform::Subject<EnergyChangedEvent> onEnergyChanged_;
    platform::Subject<std::int32_t> onMaxEnergyUpdated_;
    platform::Subject<TimerUpdate> onTimerUpdate_;
    platform::EngineEvent<bool>::Id pauseListener_ = 0;
    platform::EngineEvent<>::Id quitListener_ = 0;
    bool listening_ = false;
    bool awaitingResume_ = false;  // a pause saved the state the resume catches up from
};

}  // namespace hw::progression
