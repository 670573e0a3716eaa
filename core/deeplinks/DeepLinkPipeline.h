#pragma once

#include <memory>
#include <string>

#include "core/deeplinks/DeepLinkRouter.h"
#include "core/deeplinks/IDeepLinkLogger.h"
#include "core/deeplinks/IDeepLinkService.h"
#include "core/deeplinks/UrlResolver.h"

namespace hw::core {

// Raw address -> request -> route -> action.
class DeepLinkPipeline {
  public:
    // Throws std::invalid_argument naming "service", "resolver" or "router" when one is missing.
    DeepLinkPipeline(std::shared_ptr<IDeepLinkService> service, std::shared_ptr<UrlResolver> resolver,
                     std::shared_ptr<DeepLinkRouter> router, std::shared_ptr<IDeepLinkLogger> log);
    ~DeepLinkPipeline() { Dispose(); }
    DeepLinkPipeline(const DeepLinkPipeline&) = delete;
    DeepLinkPipeline& operator=(const DeepLinkPipeline&) = delete;

    void Start();
    void Dispose();

    // Addresses that did not parse, and those no route or handler took (nothing in the game listens).
    platform::SdkEvent<const std::string&> ResolveFailed;
    platform::SdkEvent<const std::string&> Unhandled;

  private:
    void OnRaw(const std::string& rawUrl);

    std::shared_ptr<IDeepLinkService> service_;
    std::shared_ptr<UrlResolver> resolver_;
    std::shared_ptr<DeepLinkRouter> router_;
    std::shared_ptr<IDeepLinkLogger> log_;
    bool started_ = false;
    IDeepLinkService::Listener::Id listener_ = 0;
};

}  // namespace hw::core
