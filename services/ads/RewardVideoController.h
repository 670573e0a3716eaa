#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/sdk/SdkEvent.h"
#include "platform/ui/LocalizedString.h"
#include "services/ads/MultiRewardVideoHandler.h"

namespace hw::platform {
struct AdInfo;
}

namespace hw::services {

// Rewarded videos over the advert SDK: keeps one video loaded, shows it for a placement and tells the
// caller whether the reward was earned. One video at a time.
class RewardVideoController {
  public:
    static constexpr const char* kRewardedUnitId = "rewarded";
    static constexpr const char* kReasonTable = "UITable";
    static constexpr const char* kNoInternetEntry = "rv_no_internet";
    static constexpr const char* kNotReadyEntry = "rv_not_ready";
    // A failed load is tried again after this many real seconds.
    static constexpr double kReloadDelaySeconds = 2.0;

    using Inject = platform::Deps<>;

    RewardVideoController();
    ~RewardVideoController();
    RewardVideoController(const RewardVideoController&) = delete;
    RewardVideoController& operator=(const RewardVideoController&) = delete;

    // For the components built before the container (the event popups' video answers); absent before it
    // makes one.
    static RewardVideoController* Instance() { return s_instance; }

    // Listens to the SDK and starts loading; a second call does nothing.
    void Setup();
    void Dispose();

    // True while a rewarded video is on screen.
    platform::ReadOnlyReactiveProperty<bool> IsRvShowing() const { return isRvShowing_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsRvAvailable() const { return isRvAvailable_.AsReadOnly(); }
    MultiRewardVideoHandler& MultiViewHandler() { return multiViewHandler_; }

    // True when online and a video is loaded; otherwise false with the reason to show the player.
    bool TryGetRewardedVideoAvailability(platform::LocalizedString& errorMessage);
    // Ignored (no callback) while a video shows. With a loaded video: shows it and later calls back true
    // only when the reward was earned before it closed. Without one: calls back false at once.
    void TryShowRewardVideo(std::string_view placement, const std::function<void(bool)>& callback);

  protected:
    // Fakes of the HUD tests set these directly.
    platform::ReactiveProperty<bool> isRvShowing_{false};
    platform::ReactiveProperty<bool> isRvAvailable_{false};

  private:
    static inline RewardVideoController* s_instance = nullptr;
    bool IsLoaded() const;
    void RequestLoad();
    void RefreshAvailability();
    void OnLoadFailed();
    void EndShow(bool rewarded);

    MultiRewardVideoHandler multiViewHandler_;
    std::function<void(bool)> pendingCallback_;
    bool rewardEarned_ = false;
    bool reloadScheduled_ = false;
    bool setUp_ = false;
    // Waits that outlive the controller see it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    struct Subscriptions;
    std::unique_ptr<Subscriptions> subscriptions_;
};

}  // namespace hw::services
