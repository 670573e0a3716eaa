#pragma once

#include <string>

#include "platform/sdk/SdkEvent.h"

namespace hw::platform {

// The platform's deep-link activation: the address the app was launched with, and an event for
// addresses that arrive while it runs.
class DeepLinkSdk {
  public:
    static DeepLinkSdk& Instance() {
        static DeepLinkSdk sdk;
        return sdk;
    }
    void Reset() { *this = DeepLinkSdk(); }

    const std::string& AbsoluteUrl() const { return absoluteUrl_; }
    void SetLaunchUrl(std::string url) { absoluteUrl_ = std::move(url); }
    // A link arriving while the app runs: becomes the absolute address and is raised.
    void Activate(const std::string& url) {
        absoluteUrl_ = url;
        onDeepLinkActivated.Raise(url);
    }
    SdkEvent<const std::string&> onDeepLinkActivated;

  private:
    std::string absoluteUrl_;
};

}  // namespace hw::platform
