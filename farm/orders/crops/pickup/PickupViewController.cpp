/*
 * Runs one truck trip at a time as two coroutines started together. One spawns crates at the
 * truck's spawn points, while the other waits out the departure delay and then plays the drive
 * away, the swap of crates for money bags and the drive back. Both take the token that Dispose
 * cancels. The state moves from Idle to Leaving to Arrived, and CollectReward returns it to Idle,
 * which lets the next StartDeparture through. Spawned objects and the engine sound are held by
 * weak reference, so they are checked before use.
 */
#include "farm/orders/crops/pickup/PickupViewController.h"

#include <algorithm>
#include <string>

#include "core/assets/IAddressableSpawnService.h"
#include "core/audio/SoundsManager.h"
#include "core/effects/EffectsManager.h"
#include "farm/fields/FarmConfig.h"
#include "farm/orders/crops/pickup/PickupTruckVisualsConfig.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "house/rooms/InteractiveHelperController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

namespace {

// An object that is already gone reads as null from its weak reference and is skipped. The list is
// emptied in every case, so a second call finds nothing to do.
void Despawn(core::IAddressableSpawnService* spawner,
             std::vector<platform::WeakRef<platform::GameObject>>& objects) {
    for (const auto& obj : objects)
        if (platform::GameObject* live = obj.Get(); live && spawner) spawner->Despawn(live);
    objects.clear();
}

}  // namespace

PickupViewController::PickupViewController(std::shared_ptr<PickupView> view,
                                           std::shared_ptr<PickupTruckVisualsConfig> visuals,
                                           std::shared_ptr<core::IAddressableSpawnService> spawner,
                                           std::shared_ptr<house::InteractiveHelperController> highlight)
    : view_(std::move(view)),
      visuals_(std::move(visuals)),
      spawner_(std::move(spawner)),
      highlight_(std::move(highlight)) {}

PickupViewController::~PickupViewController() {
    Dispose();
}

void PickupViewController::Initialize() {
    // While a trip is under way or a delivery waits, RunTrip chooses the engine sound, and this
    // call must not replace it.
    if (view_ && state_ == PickupState::Idle && !tripInProgress_) PlayEngineSound(false);
}

void PickupViewController::Dispose() {
    tripInProgress_ = false;
    StopEngineSound();
    // Cancelling comes before the lists are emptied, so a spawn that finishes later throws at its
    // token check instead of adding to them.
    cts_.Cancel();
    RemoveCrates();
    RemoveMoneyBags();
}

platform::Vector3 PickupViewController::RewardFlyWorldPosition() const {
    return view_ ? view_->RewardFlyWorldPosition() : platform::Vector3{0, 0, 0};
}

void PickupViewController::StartDeparture(const std::vector<core::GrowObjectType>& orderBoxTypes) {
    // The state stays Idle while crates are loading, so tripInProgress_ is what turns away a
    // second call during that time.
    if (state_ != PickupState::Idle || tripInProgress_ || !view_) return;
    tripInProgress_ = true;
    if (platform::Animator* animator = view_->FarmCarAnimator()) {
        // A trigger left over from the last trip could otherwise pull the animator out of the
        // coming delivery.
        animator->ResetTrigger(kIdle);
        animator->ResetTrigger(kReturn);
    }
    // Neither task is awaited, so loading and the departure countdown run side by side. LoadCrates
    // takes its list by value because the caller's vector may be gone when it resumes.
    LoadCrates(orderBoxTypes, cts_.Token()).Forget();
    RunTrip(cts_.Token()).Forget();
}

platform::Task<> PickupViewController::LoadCrates(std::vector<core::GrowObjectType> crates,
                                                  platform::CancellationToken token) {
    RemoveCrates();
    platform::GameObject* points = view_ ? view_->CrateSpawnPoints() : nullptr;
    if (!points || points->transform().childCount() == 0) co_return;
    const int pointCount = points->transform().childCount();
    // Entries beyond the number of spawn points get no crate: 5 entries and 3 points load 3
    // crates.
    const int count = std::min(static_cast<int>(crates.size()), pointCount);
    const FarmConfig& config = FarmConfig::Instance();
    // The delay is divided by the number of points, not of crates. With a delay of 6 and 4 points
    // the share is 1.5, which a maximum of 1 cuts to 1.
    const double interval = std::min(static_cast<double>(config.FarmCarDepartureDelay) / pointCount,
                                     static_cast<double>(config.MaxCrateSpawnInterval));
    for (int i = 0; i < count; ++i) {
        const core::GrowObjectType crop = crates[static_cast<std::size_t>(i)];
        core::AssetReference crate;
        // An entry without a template still uses up its point and its interval, so later crates
        // keep their places. None is not logged, as GetTruckBoxGrowType gives it for an order
        // without crops.
        if (!visuals_ || !visuals_->TryGetBoxTemplate(crop, crate)) {
            if (crop != core::GrowObjectType::None)
                platform::Log::Warning(platform::Format(
                    "[PickupViewController] no crate template for {0} in PickupTruckVisualsConfig",
                    core::EnumName(crop)));
        } else if (spawner_) {
            platform::GameObject* spawned = co_await spawner_->SpawnAsync(
                crate, platform::WeakRef<platform::Transform>(points->transform().GetChild(i)), token);
            token.ThrowIfCancellationRequested();
            if (spawned) {
                if (core::SoundsManager* sounds = core::SoundsManager::Instance())
                    sounds->PlaySound(FarmConfig::Instance().CrateSpawnSoundData, spawned);
                spawnedCrates_.emplace_back(spawned);
            }
        }
        co_await platform::Delay(interval, platform::DelayType::Scaled, token);
    }
}

// A cancel (the controller's disposal, which stops the engine) ends the trip at its next wait.
platform::Task<> PickupViewController::RunTrip(platform::CancellationToken token) {
    co_await platform::Delay(FarmConfig::Instance().FarmCarDepartureDelay, platform::DelayType::Scaled, token);
    if (!view_) co_return;
    platform::Animator* animator = view_->FarmCarAnimator();
    if (animator) animator->SetTrigger(kDelivery);
    PlayEngineSound(true);
    SetState(PickupState::Leaving);
    // The length is read after the trigger is set, because PlayingStateLength measures the state
    // that the trigger leads to.
    co_await platform::Delay(PlayingStateLength(), platform::DelayType::Scaled, token);
    if (!tripInProgress_) {
        StopEngineSound();
        co_return;
    }
    // The swap happens between the two drives, before the Return trigger, so the bags are in place
    // when the truck heads back. Their spawning is awaited and lengthens the time away.
    RemoveCrates();
    co_await SpawnMoneyBags(token);
    if (animator) animator->SetTrigger(kReturn);
    co_await platform::Delay(PlayingStateLength(), platform::DelayType::Scaled, token);
    if (!tripInProgress_) {
        StopEngineSound();
        co_return;
    }
    // The flag is cleared before the event, so a handler of Arrived already sees the trip as
    // finished.
    tripInProgress_ = false;
    SetState(PickupState::Arrived);
    if (animator) animator->SetTrigger(kIdle);
    PlayEngineSound(false);
}

platform::Task<> PickupViewController::SpawnMoneyBags(platform::CancellationToken token) {
    RemoveMoneyBags();
    platform::GameObject* points = view_ ? view_->MoneySpawnPoints() : nullptr;
    // A missing piece ends only the spawning of bags; RunTrip goes on and the truck still arrives.
    if (!points || !visuals_ || !spawner_ || !visuals_->MoneyBagTemplate().RuntimeKeyIsValid()) co_return;
    for (int i = 0; i < points->transform().childCount(); ++i) {
        platform::GameObject* bag = co_await spawner_->SpawnAsync(
            visuals_->MoneyBagTemplate(), platform::WeakRef<platform::Transform>(points->transform().GetChild(i)),
            token);
        token.ThrowIfCancellationRequested();
        if (bag) spawnedMoneyBags_.emplace_back(bag);
    }
}

platform::GameObject* PickupViewController::SoundTarget() const {
    platform::Animator* animator = view_ ? view_->FarmCarAnimator() : nullptr;
    // Without an animator the sound sits on the view's own object.
    if (!animator) return view_ ? &view_->gameObject() : nullptr;
    platform::Transform& body = animator->transform();
    return body.childCount() > 0 ? &body.GetChild(0)->gameObject() : &animator->gameObject();
}

void PickupViewController::PlayEngineSound(bool moving) {
    // Only one source is remembered, so the old sound must stop before its reference is
    // overwritten, or nothing could stop it later.
    StopEngineSound();
    core::SoundsManager* sounds = core::SoundsManager::Instance();
    if (!sounds) return;
    const FarmConfig& config = FarmConfig::Instance();
    farmCarAudioSource_ =
        sounds->PlaySound(moving ? config.FarmCarMovingSoundData : config.FarmCarIdleSoundData, SoundTarget());
}

void PickupViewController::StopEngineSound() {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance(); sounds && farmCarAudioSource_.Get())
        sounds->StopSound(farmCarAudioSource_, false);
    farmCarAudioSource_ = {};
}

double PickupViewController::PlayingStateLength() const {
    platform::Animator* animator = view_ ? view_->FarmCarAnimator() : nullptr;
    // With a length of 0 RunTrip's driving waits shrink to nothing, but the trip still passes
    // through its states.
    if (!animator) return 0;
    animator->Advance(0);  // a trigger just set takes effect
    return animator->CurrentStateLength();
}

void PickupViewController::CollectReward() {
    // The state leaves Arrived at the end, so a second call for the same delivery does nothing.
    if (state_ != PickupState::Arrived) return;
    if (highlight_ && view_) highlight_->SelectObject(view_->InteractiveHelper());
    if (core::EffectsManager* effects = core::EffectsManager::Instance(); effects && view_)
        if (platform::GameObject* origin = view_->CollectMoneyOrigin())
            effects->PlayEffect(FarmConfig::Instance().CollectMoneyBagsEffect, origin->transform().position(),
                                nullptr, true, 1.0f);
    // The bags go before the event, so a handler of Idle finds none left.
    RemoveMoneyBags();
    SetState(PickupState::Idle);
}

void PickupViewController::SetState(PickupState state) {
    if (state_ == state) return;
    // The value is stored before the event, so a handler that reads State() gets the same state as
    // its argument.
    state_ = state;
    onStateChanged_.Invoke(state);
}

void PickupViewController::RemoveCrates() {
    Despawn(spawner_.get(), spawnedCrates_);
}

void PickupViewController::RemoveMoneyBags() {
    Despawn(spawner_.get(), spawnedMoneyBags_);
}

}  // namespace hw::farm
