#include "progression/EnergyController.h"

#include "core/time/TimeProviderRegistry.h"
#include "core/time/Timer.h"

namespace hw::progression {

EnergyController::EnergyController() {
    instance_ = this;
}

EnergyController::~EnergyController() {
    disposables_.Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void EnergyController::Setup(std::shared_ptr<core::ITimeProvider> timeProvider) {
    if (!timeProvider) timeProvider = core::TimeProviderRegistry::Provider();
    rechargeTimer_ = std::make_unique<core::Timer>(std::move(timeProvider));
    energy_.SetValue(maxEnergy);
    platform::Observables::Interval(1.0, true).Subscribe([this] { Tick(); }).AddTo(disposables_);
    EvaluateTimer();
}

void EnergyController::Dispose() {
    disposables_.Clear();
}

void EnergyController::AddEnergy(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
                                 platform::WeakRef<platform::Transform> target) {
    if (amount <= 0) return;
    SetEnergy(energy_.Value() + amount, amount, claimPos, isScenePos, std::move(target), false);
    EvaluateTimer();
}

bool EnergyController::TryContinueStory(platform::Vector3 claimPos, bool isScenePos,
                                        platform::WeakRef<platform::Transform> target) {
    const std::int32_t cost = isFree_.Value() ? 0 : energyPerStory;
    if (energy_.Value() < cost) return false;
    SetEnergy(energy_.Value() - cost, -cost, claimPos, isScenePos, std::move(target), true);
    EvaluateTimer();
    return true;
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

// Starts the timer when the energy drops below the maximum and stops it when the energy is full.
void EnergyController::EvaluateTimer() {
    if (!rechargeTimer_) return;
    if (energy_.Value() >= maxEnergy) {
        if (!timerRunning_) return;
        timerRunning_ = false;
        onTimerUpdate_.OnNext({platform::TimeSpan::Zero(), true});
        return;
    }
    if (timerRunning_) return;
    timerRunning_ = true;
    rechargeTimer_->SetRemainingTime(platform::TimeSpan::FromSeconds(rechargeSeconds));
    onTimerUpdate_.OnNext({rechargeTimer_->RemainingTime(), false});
}

void EnergyController::Tick() {
    if (!timerRunning_) return;
    if (!rechargeTimer_->IsExpired()) {
        onTimerUpdate_.OnNext({rechargeTimer_->RemainingTime(), false});
        return;
    }
    SetEnergy(energy_.Value() + 1, 1, {}, false, {}, true);
    timerRunning_ = false;
    EvaluateTimer();
}

}  // namespace hw::progression
