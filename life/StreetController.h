#pragma once

#include <memory>

#include "life/StreetPoolService.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Task.h"

namespace hw::life {

class DaySystemController;
class HouseStreetContext;

// The street's traffic and weather; one per process on the persistent "[StreetSystem_Global]" object.
// Each house scene registers its street; on every step of the day clock the traffic follows the day's
// period (waves of cars and of passers-by from the street's pools, none at night) and the weather may
// change: rain or wind may start (once started, they last until the house scene ends).
class StreetController : public platform::Component {
  public:
    static StreetController* Instance() { return s_instance; }
    static inline std::shared_ptr<StreetPoolService> SharedPoolService;

    void RegisterContext(HouseStreetContext* context);
    void UnregisterContext();
    HouseStreetContext* Context() const { return ctx_; }

    // The traffic and pedestrian loops, under one cancellation (those on their way finish their trips).
    void StartTraffic();
    void StopTraffic();
    bool IsTrafficRunning() const { return trafficCts_ != nullptr; }
    float CurrentMinDelay() const { return currentMinDelay_; }
    float CurrentMaxDelay() const { return currentMaxDelay_; }
    int MaxSimultaneousSpawns() const { return maxSimultaneousSpawns_; }
    StreetPoolService* PoolService() const { return poolService_.get(); }
    // The traffic's own random stream: cars and passers-by shift neither the weather nor the game's draws.
    platform::SeededRandom& TrafficRandom() { return trafficRandom_; }
    // One wave on the context's car or walker paths now.
    void SpawnLimitedWave(bool isCars);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Task<> SubscribeWhenClockExists(platform::CancellationToken token);
    void DaySystem_OnRefresh();
    void HandleWeather();
    platform::Task<> InitializeContext(HouseStreetContext* context, platform::CancellationToken token);
    platform::Task<> TrafficLoop(bool isCars, platform::CancellationToken token);

    static inline StreetController* s_instance = nullptr;

    HouseStreetContext* ctx_ = nullptr;
    DaySystemController* dayClock_ = nullptr;
    platform::EngineEvent<>::Id refreshId_ = 0;
    platform::CancellationTokenSource lifetime_;
    // The weather draws from a stream of its own (seeded from the game's), so that rain does not shift
    // the draws the rest of the game makes.
    platform::SeededRandom weatherRandom_;
    platform::SeededRandom trafficRandom_;
    std::shared_ptr<StreetPoolService> poolService_;
    bool ownsPoolService_ = false;
    std::unique_ptr<platform::CancellationTokenSource> trafficCts_;
    float currentMinDelay_ = 5;
    float currentMaxDelay_ = 10;
    int maxSimultaneousSpawns_ = 1;
};

}  // namespace hw::life
