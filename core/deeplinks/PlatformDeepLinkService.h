#pragma once

#include <memory>
#include <string>

#include "core/deeplinks/IDeepLinkLogger.h"
#include "core/deeplinks/IDeepLinkService.h"

namespace hw::core {

// The platform's launch address and activation event, without blank addresses and without an address
// equal to the one passed on last.
class PlatformDeepLinkService final : public IDeepLinkService {
  public:
    explicit PlatformDeepLinkService(std::shared_ptr<IDeepLinkLogger> log) : log_(std::move(log)) {}
    ~PlatformDeepLinkService() override { Stop(); }
    PlatformDeepLinkService(const PlatformDeepLinkService&) = delete;
    PlatformDeepLinkService& operator=(const PlatformDeepLinkService&) = delete;

    Listener::Id SubscribeDeepLinkReceivedRaw(std::function<void(const std::string&)> listener) override {
        return deepLinkReceivedRaw_.Add(std::move(listener));
    }
    void UnsubscribeDeepLinkReceivedRaw(Listener::Id id) override { deepLinkReceivedRaw_.Remove(id); }

    // Once: listens to the platform, then passes on the launch address.
    void Start() override;
    void Stop() override;

    // What the platform's activation event does.
    void OnDeepLinkActivated(const std::string& url);
    // The same address is handled again after this (the app was paused).
    void ClearLastUrl() { lastUrl_.clear(); }

  private:
    void Emit(const std::string& url);

    std::shared_ptr<IDeepLinkLogger> log_;
    Listener deepLinkReceivedRaw_;
    bool started_ = false;
    std::uint64_t platformListener_ = 0;
    std::string lastUrl_;
};

}  // namespace hw::core
