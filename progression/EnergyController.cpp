#include "progression/EnergyController.h"

#include <algorithm>
#include <cmath>

#include "core/house/HouseIndexContainer.h"
#include "core/time/TimeProviderRegistry.h"
#include "core/time/Timer.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "progression/EnergySettings.h"

namespace hw::progression {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

EnergyController::EnergyController() {
    const EnergySettings& settings = EnergySettings::Instance();
    featureToggle = settings.featureToggle;
    energyConfigs = settings.energyConfigs;
    energyPerStory = settings.energyPerStory;
    adPlacementId = settings.adPlacementId;
    maxVideoRewards = settings.maxVideoRewards;
    ChooseConfig();
    instance_ = this;
}

EnergyController::~EnergyController() {
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void EnergyController::Setup(std::shared_ptr<core::ITimeProvider> timeProvider) {
    ChooseConfig();
    timeProvider_ = timeProvider ? std::move(timeProvider) : core::TimeProviderRegistry::Provider();
    rechargeTimer_ = std::make_unique<core::Timer>(timeProvider_);
    if (!listening_) {
        listening_ = true;
        pauseListener_ = platform::Application::pauseChanged().Add([this](bool paused) { OnPause(paused); });
        quitListener_ = platform::Application::quitting().Add([this] { SaveState(); });
    }
    CalculateProgressSinceLastSave();
}

void EnergyController::Dispose() {
    if (tick_) {
        tick_->Dispose();
        tick_.reset();
    }
    if (listening_) {
        listening_ = false;
        platform::Application::pauseChanged().Remove(pauseListener_);
        platform::Application::quitting().Remove(quitListener_);
    }
}

void EnergyController::OnPause(bool paused) {
    if (paused) {
        SaveState();
        awaitingResume_ = true;
        return;
    }
    // The catch-up reads the pause's save: a resume without one would bring back an older count.
    if (!awaitingResume_) return;
    awaitingResume_ = false;
    CalculateProgressSinceLastSave();
}

void EnergyController::ChooseConfig() {
    if (energyConfigs.empty()) {
        currentConfig_ = EnergyConfigData{};
        return;
    }
    const int last = static_cast<int>(energyConfigs.size()) - 1;
    currentConfig_ = energyConfigs[static_cast<std::size_t>(
        std::clamp(core::HouseIndexContainer::PrefsHouseIndex(), 0, last))];
}

TimeSpan EnergyController::Cycle() const {
    return TimeSpan::FromSeconds(currentConfig_.EnergyRechargeTime);
}

DateTime EnergyController::UtcNow() const {
    return timeProvider_->UtcNow().SpecifyKind(platform::DateTimeKind::Utc);
}

void EnergyController::CalculateProgressSinceLastSave() {
    if (!rechargeTimer_) return;
    const Preferences& prefs = Preferences::Current();
    std::int32_t count = prefs.GetInt(kEnergyCountKey, currentConfig_.MaxEnergy);
    // Spending never goes below zero, so a negative stored count is damage; it would keep the event
    // button closed for as many recharge cycles.
    if (count < 0) {
        platform::Log::Warning(platform::Format(
            "[EnergyController] The stored energy {0} is below zero; recharging from 0", count));
        count = 0;
    }
    const std::string stamp = prefs.GetString(kEnergyLastUpdateUtcKey);
    if (count < currentConfig_.MaxEnergy) {
        const DateTime now = UtcNow();
        const std::optional<DateTime> parsed = stamp.empty() ? std::nullopt : DateTime::ParseIso(stamp);
        const DateTime since = parsed ? parsed->SpecifyKind(platform::DateTimeKind::Utc) : now.AddSeconds(-1);
        const std::int32_t cycles = rechargeTimer_->CalculateExpiredCountSince(since, Cycle());
        // Counted in 64 bits: a gap of years over a short cycle would overflow the sum.
        if (cycles > 0 && currentConfig_.EnergyRechargeAmount > 0) {
            const std::int64_t credited =
                static_cast<std::int64_t>(count) +
                static_cast<std::int64_t>(cycles) * currentConfig_.EnergyRechargeAmount;
            count = static_cast<std::int32_t>(std::min<std::int64_t>(credited, currentConfig_.MaxEnergy));
        }
        energy_.SetValue(count);
        if (count < currentConfig_.MaxEnergy) {
            // The cycle running at the save restarts from the save instant. A saved instant in the future
            // (the clock was set back) leaves a negative remainder: at most two cycles to wait.
            const double cycleSeconds = currentConfig_.EnergyRechargeTime;
            const double elapsed = (now - since).TotalSeconds();
            const double remainder = cycleSeconds > 0 ? std::fmod(elapsed, cycleSeconds) : 0.0;
            rechargeTimer_->SetRemainingTime(TimeSpan::FromSeconds(cycleSeconds - remainder));
        }
    } else {
        energy_.SetValue(count);  // a saved value above the maximum stays
    }
    onEnergyChanged_.OnNext(EnergyChangedEvent::CreateImmediate(energy_.Value()));
    EvaluateRechargeState();
}

void EnergyController::EvaluateRechargeState() {
    const bool below = energy_.Value() < currentConfig_.MaxEnergy;
    if (below && !tick_) {
        StartRegeneration();
    } else if (!below && tick_) {
        StopRegeneration();
    }
}

void EnergyController::StartRegeneration() {
    if (!rechargeTimer_) return;
    if (rechargeTimer_->IsExpired() || rechargeTimer_->RemainingTime() <= TimeSpan::Zero())
        rechargeTimer_->SetRemainingTime(Cycle());
    if (tick_) StopRegeneration();
    lastTickUtc_ = UtcNow();
    tick_ = platform::Observables::Interval(1.0, true).Subscribe([this] { Tick(); });
    onTimerUpdate_.OnNext({rechargeTimer_->RemainingTime(), false});
}

void EnergyController::StopRegeneration() {
    if (!tick_) return;
    tick_->Dispose();
    tick_.reset();
    onTimerUpdate_.OnNext({TimeSpan::Zero(), true});
}

void EnergyController::Tick() {
    const DateTime now = UtcNow();
    // The clock was set back while the game ran: the expiry now lies too far ahead, so the cycle
    // restarts from now instead of waiting for the clock to catch up.
    if (now < lastTickUtc_ && rechargeTimer_->RemainingTime() > Cycle())
        rechargeTimer_->SetRemainingTime(Cycle());
    lastTickUtc_ = now;
    if (rechargeTimer_->RemainingTime() - TimeSpan::FromSeconds(1) <= TimeSpan::Zero()) {
        CompleteCycle();
        return;
    }
    onTimerUpdate_.OnNext({rechargeTimer_->RemainingTime(), false});
}

void EnergyController::CompleteCycle() {
    AddEnergyImmediately(currentConfig_.EnergyRechargeAmount);
    if (energy_.Value() < currentConfig_.MaxEnergy) {
        rechargeTimer_->SetRemainingTime(Cycle());
        onTimerUpdate_.OnNext({rechargeTimer_->RemainingTime(), false});
    } else {
        StopRegeneration();
    }
    SaveState();
}

void EnergyController::SetEnergy(std::int32_t value, std::int32_t delta, platform::Vector3 claimPos,
                                 bool isScenePos, platform::WeakRef<platform::Transform> target,
                                 bool immediate) {
    energy_.SetValue(value);
    EnergyChangedEvent event;
    event.CurrentEnergy = value;
    event.DeltaEnergy = delta;
    event.ClaimPosition = claimPos;
    event.IsScenePos = isScenePos;
    event.Target = std::move(target);
    event.Immediate = immediate;
    onEnergyChanged_.OnNext(event);
}

bool EnergyController::TrySpendEnergy(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
                                      platform::WeakRef<platform::Transform> target, bool immediately) {
    if (amount < 0 || amount > energy_.Value()) return false;
    SetEnergy(energy_.Value() - amount, -amount, claimPos, isScenePos, std::move(target), immediately);
    EvaluateRechargeState();
    StoreChange();
    return true;
}

bool EnergyController::TryContinueStory(platform::Vector3 claimPos, bool isScenePos,
                                        platform::WeakRef<platform::Transform> target) {
    return TrySpendEnergy(StoryCost(), claimPos, isScenePos, std::move(target), true);
}

void EnergyController::AddEnergy(std::int32_t energyCount, platform::Vector3 claimPos, bool isScenePos,
                                 platform::WeakRef<platform::Transform> target) {
    if (energyCount <= 0) return;
    SetEnergy(platform::SaturatingAdd(energy_.Value(), energyCount), energyCount, claimPos, isScenePos,
              std::move(target), false);
    EvaluateRechargeState();
    StoreChange();
}

void EnergyController::AddEnergyImmediately(std::int32_t energyCount) {
    if (energyCount <= 0) return;
    SetEnergy(platform::SaturatingAdd(energy_.Value(), energyCount), energyCount, {}, false, {}, true);
    EvaluateRechargeState();
    StoreChange();
}

void EnergyController::ResetToMaxEnergy() {
    if (energy_.Value() >= currentConfig_.MaxEnergy) return;
    ChooseConfig();
    energy_.SetValue(currentConfig_.MaxEnergy);
    onEnergyChanged_.OnNext(EnergyChangedEvent::CreateImmediate(energy_.Value()));
    EvaluateRechargeState();
    SaveState();
}

void EnergyController::WriteState(DateTime lastUpdate) {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(kEnergyCountKey, energy_.Value());
    if (energy_.Value() < currentConfig_.MaxEnergy) {
        prefs.SetString(kEnergyLastUpdateUtcKey, lastUpdate.ToIsoString());
    } else {
        prefs.DeleteKey(kEnergyLastUpdateUtcKey);
    }
}

// A spend or an addition reaches the store with the store's next save, like every other change, so a kill
// soon after a press neither refunds it nor loses a reward. The instant written is the running cycle's
// start, where a restart takes the cycle up.
void EnergyController::StoreChange() {
    if (!timeProvider_ || !rechargeTimer_) return;  // not set up: nothing to store yet
    const TimeSpan done = Cycle() - rechargeTimer_->RemainingTime();
    WriteState(tick_ && done > TimeSpan::Zero() ? UtcNow() - done : UtcNow());
}

void EnergyController::SaveState() {
    if (!timeProvider_) return;  // not set up: nothing to save yet
    WriteState(UtcNow());
    Preferences::Current().Save();
}

}  // namespace hw::progression
