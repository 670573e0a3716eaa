#pragma once

#include <string>

namespace hw::services {

// The advert banner at the bottom of the screen, over the mediation SDK.
class BannerController {
  public:
    BannerController();
    ~BannerController();
    // May be absent (callers check).
    static BannerController* Instance() { return s_instance; }

    void ShowBanner(bool force = false);
    void HideBanner(bool force = false);
    bool IsShown() const;

    static constexpr const char* kBannerUnitId = "banner";

  private:
    static inline BannerController* s_instance = nullptr;
};

}  // namespace hw::services
