#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"

namespace hw::services {

class AdBlockerController;

// The advert banner at the bottom of the screen, over the mediation SDK. A forced hide (a full-screen
// popup) sticks until a forced show; the banner never shows under the no-ads state.
class BannerController {
  public:
    static constexpr const char* kBannerUnitId = "banner";

    using Inject = platform::Deps<AdBlockerController>;

    explicit BannerController(std::shared_ptr<AdBlockerController> adBlocker = nullptr);
    ~BannerController();
    BannerController(const BannerController&) = delete;
    BannerController& operator=(const BannerController&) = delete;
    // Set when the container makes the controller; may be absent (callers check).
    static BannerController* Instance() { return s_instance; }

    // Creates the banner (once the advert SDK runs) and shows it unless something holds it back.
    void Setup();
    void Dispose();

    void ShowBanner(bool force = false);
    void HideBanner(bool force = false);
    bool IsForceHidden() const { return isForceHidden_; }
    bool IsActive() const { return isActive_; }
    bool IsShown() const;

  private:
    void OnSuppressedChanged(bool suppressed);

    static inline BannerController* s_instance = nullptr;
    std::shared_ptr<AdBlockerController> adBlocker_;
    bool isCreated_ = false;
    bool isSuppressed_ = false;
    bool isForceHidden_ = false;
    bool isActive_ = false;
    platform::Subscription suppressedSubscription_;
};

}  // namespace hw::services
