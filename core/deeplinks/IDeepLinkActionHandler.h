#pragma once

#include <string>

#include "core/deeplinks/DeepLinkRequest.h"

namespace hw::core {

// Does what a route id asks for.
class IDeepLinkActionHandler {
  public:
    virtual ~IDeepLinkActionHandler() = default;
    virtual bool CanHandle(const std::string& routeId) const = 0;
    virtual void Handle(const std::string& routeId, const DeepLinkRequest& request) = 0;
};

}  // namespace hw::core
