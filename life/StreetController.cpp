/*
 * Runs car and walker traffic and rolls for rain and wind on the street of the registered house.
 * RegisterContext stores the street, has the pools preloaded and then calls DaySystem_OnRefresh,
 * the same method the day clock's event calls; it picks the wave timing for the period and starts
 * or stops two loops, one for cars and one for walkers. Each loop waits, then sends a wave whose
 * movers carry a callback that returns them to the pool. Waits can outlast the street or this
 * object, so code that resumes checks its token, and ctx_ where it needs the street.
 */
#include "life/StreetController.h"

#include <algorithm>
#include "house/settings/HouseConfig.h"
#include "life/DaySystemController.h"
#include "life/HouseStreetContext.h"
#include "life/street/StreetLighting.h"
#include "life/street/StreetPath.h"
#include "life/street/StreetTransport.h"
#include "life/street/StreetWalker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Random.h"

namespace hw::life {

namespace {

// Keeps the weather's stream apart from the game's one seeded the same.
constexpr std::uint64_t kWeatherStreamSalt = 0x57ea7e5eedULL;
// Differs from the weather's salt, so the one seed drawn in Awake starts two different streams.
constexpr std::uint64_t kTrafficStreamSalt = 0x7aff1c5eedULL;

}  // namespace

void StreetController::Awake() {
    if (s_instance && s_instance != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    // The seed is drawn from a local copy of the game's generator, so the game's own sequence does
    // not move on.
    platform::SeededRandom game = platform::Random::Generator();
    const std::uint64_t seed = game.NextU64();
    weatherRandom_.Reseed(seed ^ kWeatherStreamSalt);
    trafficRandom_.Reseed(seed ^ kTrafficStreamSalt);
    poolService_ = SharedPoolService;
    // A service found in SharedPoolService is used as it is and left undisposed in OnDestroy; one
    // made here is disposed with this object.
    if (!poolService_) {
        poolService_ = std::make_shared<StreetPoolService>(&transform());
        ownsPoolService_ = true;
    }
}

void StreetController::Start() {
    if (s_instance != this) return;
    SubscribeWhenClockExists(lifetime_.Token()).Forget();
}

void StreetController::OnDestroy() {
    lifetime_.Cancel();
    UnregisterContext();
    if (ownsPoolService_ && poolService_) poolService_->Dispose();
    // The clock may have been destroyed or replaced first, so the stored pointer is compared with
    // the current instance and used only if they match.
    if (dayClock_ && dayClock_ == DaySystemController::Instance()) dayClock_->OnRefresh().Remove(refreshId_);
    dayClock_ = nullptr;
    if (s_instance == this) s_instance = nullptr;
}

// Looks for the clock once a frame, as it may appear after this object. The token is checked after
// each wait because OnDestroy can cancel it meanwhile, and a subscription made then would call
// into a destroyed component. The closing refresh catches up on a period that began before the
// subscription.
platform::Task<> StreetController::SubscribeWhenClockExists(platform::CancellationToken token) {
    while (!DaySystemController::Instance()) {
        co_await platform::NextFrame();
        if (token.IsCancellationRequested()) co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    dayClock_ = DaySystemController::Instance();
    refreshId_ = dayClock_->OnRefresh().Add([this] { DaySystem_OnRefresh(); });
    DaySystem_OnRefresh();
}

void StreetController::RegisterContext(HouseStreetContext* context) {
    // Clearing first stops the old street's loops and takes back its cars and walkers, so
    // registering twice in a row leaves nothing running on the old paths.
    UnregisterContext();
    ctx_ = context;
    InitializeContext(context, lifetime_.Token()).Forget();
}

void StreetController::UnregisterContext() {
    // Traffic stops before the active instances go back, so no loop sends a new wave into the
    // street being left.
    StopTraffic();
    if (poolService_) poolService_->ReturnAllActive();
    ctx_ = nullptr;
}

platform::Task<> StreetController::InitializeContext(HouseStreetContext* context,
                                                     platform::CancellationToken token) {
    if (context && context->config && poolService_) {
        co_await poolService_->PreloadAsync(context->config->TransportPrefabs);
        co_await poolService_->PreloadAsync(context->config->WalkerPrefabs);
    }
    // Another street may have been registered, or this one removed, during the preload; only the
    // call whose context is still current may go on to start traffic.
    if (token.IsCancellationRequested() || ctx_ != context) co_return;
    DaySystem_OnRefresh();
}

void StreetController::DaySystem_OnRefresh() {
    if (!ctx_) return;
    const core::DayTimeType period =
        dayClock_ ? dayClock_->DayData().DayTimeType : core::DayTimeType::Morning;
    // Waves every 20 to 30 seconds (30 to 40 in the evening); two at most in the afternoon; none at night.
    switch (period) {
        case core::DayTimeType::Morning:
            currentMinDelay_ = 20, currentMaxDelay_ = 30, maxSimultaneousSpawns_ = 1;
            break;
        case core::DayTimeType::Afternoon:
            currentMinDelay_ = 20, currentMaxDelay_ = 30, maxSimultaneousSpawns_ = 2;
            break;
        case core::DayTimeType::Evening:
            currentMinDelay_ = 30, currentMaxDelay_ = 40, maxSimultaneousSpawns_ = 1;
            break;
        case core::DayTimeType::Night:
            // The last delays and limit stay in place; the loops do not read them at night, since
            // traffic is stopped below.
            break;
    }
    if (ctx_->streetLighting) ctx_->streetLighting->SetLighting(ctx_->EnableStreetLighting == period);
    if (period == core::DayTimeType::Night)
        StopTraffic();
    else
        StartTraffic();
    HandleWeather();
}

void StreetController::StartTraffic() {
    // A set trafficCts_ means the loops are running, so repeated refreshes do not add a second
    // pair. Running loops pick up changed delays when they work out their next wait.
    if (trafficCts_) return;
    trafficCts_ = std::make_unique<platform::CancellationTokenSource>();
    TrafficLoop(true, trafficCts_->Token()).Forget();
    TrafficLoop(false, trafficCts_->Token()).Forget();
}

void StreetController::StopTraffic() {
    if (!trafficCts_) return;
    // The loops hold their own tokens, so the cancel reaches them even though the source is
    // dropped next, and a later StartTraffic makes a new source that cannot revive them.
    trafficCts_->Cancel();
    trafficCts_.reset();
}

platform::Task<> StreetController::TrafficLoop(bool isCars, platform::CancellationToken token) {
    while (!token.IsCancellationRequested() && ctx_) {
        // The wait comes before the spawn, so no wave appears right at the start. In the evening a
        // draw of 0.5 gives 30 + 10 * 0.5 = 35 seconds; walkers add up to 2 more, which keeps the
        // two loops from moving in step.
        double wait = currentMinDelay_ + (currentMaxDelay_ - currentMinDelay_) * trafficRandom_.NextDouble();
        if (!isCars) wait += 2 * trafficRandom_.NextDouble();
        co_await platform::Delay(wait, platform::DelayType::Scaled, token);
        if (token.IsCancellationRequested() || !ctx_) co_return;
        SpawnLimitedWave(isCars);
    }
}

// Sends at most the period's limit of movers. With a limit of 1 about one wave in five is dropped;
// with a limit of 2 the count is 1 or 2.
void StreetController::SpawnLimitedWave(bool isCars) {
    if (!ctx_ || !ctx_->config || !poolService_) return;
    const std::vector<StreetPath*>& paths = isCars ? ctx_->transportPaths : ctx_->walkerPaths;
    const std::vector<std::string>& templates =
        isCars ? ctx_->config->TransportPrefabs : ctx_->config->WalkerPrefabs;
    if (paths.empty() || templates.empty()) return;
    // A quiet wave now and then when only one may come.
    if (trafficRandom_.NextDouble() > 0.8 && maxSimultaneousSpawns_ == 1) return;
    const int count = trafficRandom_.Next(1, maxSimultaneousSpawns_ + 1);
    // Each path at most once a wave, in a random order.
    std::vector<std::pair<double, StreetPath*>> order;
    order.reserve(paths.size());
    for (StreetPath* path : paths) order.emplace_back(trafficRandom_.NextDouble(), path);
    // Only the random numbers are compared, so the order does not depend on where the paths lie in
    // memory.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < count && i < static_cast<int>(order.size()); ++i) {
        StreetPath* path = order[static_cast<std::size_t>(i)].second;
        // An unusable path still uses up its place: with a count of 2 and one of the first two
        // paths lacking a curve, at most one mover is sent.
        if (!path || !path->HasCurve()) continue;
        const std::string& key =
            templates[static_cast<std::size_t>(trafficRandom_.Next(static_cast<int>(templates.size())))];
        platform::GameObject* instance = poolService_->Spawn(key);
        if (!instance) continue;
        auto* mover = instance->GetComponent<StreetMover>();
        const bool fits = mover && (isCars ? dynamic_cast<StreetTransport*>(mover) != nullptr
                                           : dynamic_cast<StreetWalker*>(mover) != nullptr);
        // A template may lack a mover or hold the other kind; its instance goes straight back to
        // the pool instead of onto this path.
        if (!fits) {
            poolService_->Despawn(key, instance);
            continue;
        }
        // The callback shares ownership of the pools, has its own copy of the key and only watches
        // the instance, so a trip may end after the controller, the config or the instance is
        // gone. It is set before MoveTo so that it is in place when the trip starts.
        std::shared_ptr<StreetPoolService> pools = poolService_;
        platform::WeakRef<platform::GameObject> weak(instance);
        mover->SetReturnToPool([pools, key, weak] {
            if (platform::GameObject* back = weak.Get()) pools->Despawn(key, back);
        });
        mover->MoveTo(*path, 0);
    }
}

// Relies on the caller having checked ctx_. The chances are percentages: Next(100) gives 0 to 99,
// so a chance of 30 passes on 0 to 29, 0 never passes and 100 always does.
void StreetController::HandleWeather() {
    const house::StreetConfig* config = ctx_->config;
    if (ctx_->rainContainer && config && trafficRandom_.Next(100) < config->RainChance &&
        !ctx_->rainContainer->activeSelf())
        ctx_->rainContainer->SetActive(true);
    if (ctx_->windSystem && config && trafficRandom_.Next(100) < config->WindChance) {
        ctx_->windSystem->gameObject().SetActive(true);
        if (!ctx_->windPoints.empty()) {
            // One to four gusts, each at a point drawn anew, so the same point can come up twice.
            const int gusts = trafficRandom_.Next(1, 5);
            for (int i = 0; i < gusts; ++i) {
                platform::ParticleSystem::EmitParams gust;
                gust.position = ctx_->windPoints[static_cast<std::size_t>(
                    trafficRandom_.Next(static_cast<int>(ctx_->windPoints.size())))];
                gust.applyShapeToPosition = true;
                ctx_->windSystem->Emit(gust, 1);
            }
        }
    }
}

}  // namespace hw::life
