#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "life/hudflow/IHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/sdk/SdkEvent.h"

namespace hw::platform {
struct AdInfo;
}
namespace hw::services {
class AdBlockerController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class ScreenManager;
}

namespace hw::life {

class IInterstitialDisplayGateAggregate;

// Paced interstitial adverts in the house: ready once the cooldown of the current house has run out and
// adverts may be shown (no-ads not owned, from the settings' start house on, no rent visit, no gate
// blocking). A run hides the HUD, announces the advert and its money reward in a popup, plays the advert,
// pays the reward when it ran to its end, shows the HUD again and restarts the cooldown. In the first
// house that has adverts, at most GameIntersSettings::firstHouseRunCap are shown per run of the game.
class GameIntersService final : public IHudFlowService {
  public:
    static constexpr const char* kInterstitialUnitId = "interstitial";
    static constexpr const char* kRewardPlacement = "inters_reward";

    // Any source may be absent (nullptr): it then never holds the adverts back.
    GameIntersService(std::shared_ptr<services::AdBlockerController> adBlocker,
                      std::shared_ptr<services::RewardVideoController> rewardVideo,
                      std::shared_ptr<IInterstitialDisplayGateAggregate> gates,
                      std::shared_ptr<ui::ScreenManager> screens);
    ~GameIntersService() override;
    GameIntersService(const GameIntersService&) = delete;
    GameIntersService& operator=(const GameIntersService&) = delete;

    HudFlowPriority Priority() const override { return HudFlowPriority::Inters; }
    platform::ReadOnlyReactiveProperty<bool> IsReady() const override { return isReady_.AsReadOnly(); }
    void Initialize() override;
    void Run(std::function<void()> onComplete) override;

    // Adverts shown in the capped house during this run of the game (tests start a new run).
    static std::int32_t ShownInCappedHouse() { return shownInCappedHouse_; }
    static void ResetRun() { shownInCappedHouse_ = 0; }

  private:
    bool MayShowAdverts() const;
    bool IsCapReached() const;
    void RestartCooldown(double seconds);
    void Refresh();
    void ShowAdvert();
    // watched: the advert ran to its end, so the popup's reward is paid.
    void Finish(bool watched);

    std::shared_ptr<services::AdBlockerController> adBlocker_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<IInterstitialDisplayGateAggregate> gates_;
    std::shared_ptr<ui::ScreenManager> screens_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::CompositeDisposable subscriptions_;
    double cooldownEnd_ = 0;  // game time
    bool running_ = false;
    bool initialized_ = false;
    std::function<void()> onComplete_;
    platform::SdkEvent<const platform::AdInfo&>::Id hiddenId_ = 0, failedId_ = 0;
    static inline std::int32_t shownInCappedHouse_ = 0;
};

}  // namespace hw::life
