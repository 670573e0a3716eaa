#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/GrowObjectType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class AudioSource;
class GameObject;
}  // namespace hw::platform

namespace hw::core {
class IAddressableSpawnService;
}
namespace hw::house {
class InteractiveHelperController;
}

namespace hw::farm {

class PickupTruckVisualsConfig;
class PickupView;

// Idle: parked, nothing to collect (or loading before a trip); Leaving: away and on the way back;
// Arrived: back with a delivery to collect.
enum class PickupState : std::int32_t { Idle = 0, Leaving = 1, Arrived = 2 };

// Drives the pickup truck: a crate a sent order is loaded one after another, the truck drives off
// ("Delivery"), comes back with money bags ("Return") and waits to be collected. The lengths of the
// animator's states are the driving times. Crates and bags are spawned from the visuals' templates; the
// engine idles while the truck is parked and runs while it drives.
class PickupViewController {
  public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kDelivery = "Delivery";
    static constexpr const char* kReturn = "Return";

    using Inject = platform::Deps<PickupView, PickupTruckVisualsConfig, core::IAddressableSpawnService,
                                  house::InteractiveHelperController>;
    PickupViewController(std::shared_ptr<PickupView> view, std::shared_ptr<PickupTruckVisualsConfig> visuals,
                         std::shared_ptr<core::IAddressableSpawnService> spawner,
                         std::shared_ptr<house::InteractiveHelperController> highlight = nullptr);
    ~PickupViewController();

    // Starts the idle engine sound of a parked truck.
    void Initialize();
    // Ignored unless the truck is Idle with no trip under way.
    void StartDeparture(const std::vector<core::GrowObjectType>& orderBoxTypes);
    // Ends a delivery whose rewards were granted, with the truck's highlight; ignored unless Arrived.
    void CollectReward();
    void Dispose();

    PickupState State() const { return state_; }
    platform::EngineEvent<PickupState>& OnStateChanged() { return onStateChanged_; }
    bool IsArriving() const { return state_ == PickupState::Arrived; }
    bool IsDepartureTripInProgress() const { return tripInProgress_; }
    platform::Vector3 RewardFlyWorldPosition() const;
    std::size_t CrateCount() const { return spawnedCrates_.size(); }
    std::size_t MoneyBagCount() const { return spawnedMoneyBags_.size(); }
    // The engine sound playing on the truck, or nullptr.
    platform::AudioSource* EngineSound() const { return farmCarAudioSource_.Get(); }

  private:
    platform::Task<> LoadCrates(std::vector<core::GrowObjectType> crates, platform::CancellationToken token);
    platform::Task<> RunTrip(platform::CancellationToken token);
    // The length of the state the trigger just set leads to.
    double PlayingStateLength() const;
    platform::Task<> SpawnMoneyBags(platform::CancellationToken token);
    void SetState(PickupState state);
    // The truck's body: the first child of the animator's object, or that object.
    platform::GameObject* SoundTarget() const;
    void PlayEngineSound(bool moving);
    void StopEngineSound();
    void RemoveCrates();
    void RemoveMoneyBags();

    std::shared_ptr<PickupView> view_;
    std::shared_ptr<PickupTruckVisualsConfig> visuals_;
    std::shared_ptr<core::IAddressableSpawnService> spawner_;
    std::shared_ptr<house::InteractiveHelperController> highlight_;
    PickupState state_ = PickupState::Idle;
    platform::EngineEvent<PickupState> onStateChanged_;
    bool tripInProgress_ = false;
    platform::CancellationTokenSource cts_;
    std::vector<platform::WeakRef<platform::GameObject>> spawnedCrates_;
    std::vector<platform::WeakRef<platform::GameObject>> spawnedMoneyBags_;
    platform::WeakRef<platform::AudioSource> farmCarAudioSource_;
};

}  // namespace hw::farm
