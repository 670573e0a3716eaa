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
// Each house scene registers its street; on every step of the day clock the weather may change: rain or
// wind may start (once started, they last until the house scene ends).
class StreetController : public platform::Component {
  public:
    static StreetController* Instance() { return s_instance; }
    static inline std::shared_ptr<StreetPoolService> SharedPoolService;

    void RegisterContext(HouseStreetContext* context);
    void UnregisterContext();
    HouseStreetContext* Context() const { return ctx_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Task<> SubscribeWhenClockExists(platform::CancellationToken token);
    void DaySystem_OnRefresh();
    void HandleWeather();

    static inline StreetController* s_instance = nullptr;

    HouseStreetContext* ctx_ = nullptr;
    DaySystemController* dayClock_ = nullptr;
    platform::EngineEvent<>::Id refreshId_ = 0;
    platform::CancellationTokenSource lifetime_;
    // The weather draws from a stream of its own (seeded from the game's), so that rain does not shift
    // the draws the rest of the game makes.
    platform::SeededRandom weatherRandom_;
};

}  // namespace hw::life
