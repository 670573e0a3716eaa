#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace hw::core {
class DeepLinkExecutionBarrier;
class DeepLinkPipeline;
class PlatformDeepLinkService;
}  // namespace hw::core

namespace hw::game {

// Builds the deep-link graph when created and keeps it for the process: the platform service, the
// resolver, the route table of DeepLinkRouteConfig, the router with the popup action, and the gate over the
// scene's deep-link popup. A cold start's launch address is taken at once; its popup waits for the gate.
class DeepLinksBootstrapper : public platform::Component {
  public:
    static DeepLinksBootstrapper* Instance() { return instance_; }
    static void OpenBarrier();
    static void ResetBarrier();

    // Hands an address to the service as the platform's activation event would.
    void SimulateDeepLink(const std::string& url);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    static inline DeepLinksBootstrapper* instance_ = nullptr;

    std::shared_ptr<core::PlatformDeepLinkService> service_;
    std::shared_ptr<core::DeepLinkExecutionBarrier> barrier_;
    std::shared_ptr<core::DeepLinkPipeline> pipeline_;
};

}  // namespace hw::game
