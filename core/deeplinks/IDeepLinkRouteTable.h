#pragma once

#include <string>

#include "core/deeplinks/DeepLinkRequest.h"

namespace hw::core {

struct DeepLinkRoute {
    std::string RouteId;
};

// Finds the route of a request.
class IDeepLinkRouteTable {
  public:
    virtual ~IDeepLinkRouteTable() = default;
    virtual bool TryMatch(const DeepLinkRequest& request, DeepLinkRoute& route) const = 0;
};

}  // namespace hw::core
