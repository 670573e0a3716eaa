#include "life/StreetController.h"

#include "house/settings/HouseConfig.h"
#include "life/DaySystemController.h"
#include "life/HouseStreetContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/runtime/Random.h"

namespace hw::life {

namespace {

// Keeps the weather's stream apart from the game's one seeded the same.
constexpr std::uint64_t kWeatherStreamSalt = 0x57ea7e5eedULL;

}  // namespace

void StreetController::Awake() {
    if (s_instance && s_instance != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    platform::SeededRandom game = platform::Random::Generator();
    weatherRandom_.Reseed(game.NextU64() ^ kWeatherStreamSalt);
}

void StreetController::Start() {
    if (s_instance != this) return;
    SubscribeWhenClockExists(lifetime_.Token()).Forget();
}

void StreetController::OnDestroy() {
    lifetime_.Cancel();
    UnregisterContext();
    if (dayClock_ && dayClock_ == DaySystemController::Instance()) dayClock_->OnRefresh().Remove(refreshId_);
    dayClock_ = nullptr;
    if (s_instance == this) s_instance = nullptr;
}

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
    UnregisterContext();
    ctx_ = context;
    DaySystem_OnRefresh();
}

void StreetController::UnregisterContext() {
    ctx_ = nullptr;
}

void StreetController::DaySystem_OnRefresh() {
    if (!ctx_) return;
    HandleWeather();
}

void StreetController::HandleWeather() {
    const house::StreetConfig* config = ctx_->config;
    if (ctx_->rainContainer && config && weatherRandom_.Next(100) < config->RainChance &&
        !ctx_->rainContainer->activeSelf())
        ctx_->rainContainer->SetActive(true);
    if (ctx_->windSystem && config && weatherRandom_.Next(100) < config->WindChance) {
        ctx_->windSystem->gameObject().SetActive(true);
        if (!ctx_->windPoints.empty()) {
            const int gusts = weatherRandom_.Next(1, 5);
            for (int i = 0; i < gusts; ++i) {
                platform::ParticleSystem::EmitParams gust;
                gust.position = ctx_->windPoints[static_cast<std::size_t>(
                    weatherRandom_.Next(static_cast<int>(ctx_->windPoints.size())))];
                gust.applyShapeToPosition = true;
                ctx_->windSystem->Emit(gust, 1);
            }
        }
    }
}

}  // namespace hw::life
