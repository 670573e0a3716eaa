#pragma once

#include <memory>
#include <vector>

#include "core/deeplinks/DeepLinkRequest.h"
#include "core/deeplinks/IDeepLinkActionHandler.h"
#include "core/deeplinks/IDeepLinkLogger.h"
#include "core/deeplinks/IDeepLinkRouteTable.h"

namespace hw::core {

// Hands a request to the first action handler, in list order, that takes its route id.
class DeepLinkRouter {
  public:
    // Throws std::invalid_argument naming "routeTable" or "actions" when either is missing.
    DeepLinkRouter(std::shared_ptr<IDeepLinkRouteTable> routeTable,
                   std::vector<std::shared_ptr<IDeepLinkActionHandler>> actions,
                   std::shared_ptr<IDeepLinkLogger> log);

    bool TryRoute(const DeepLinkRequest& request);

  private:
    std::shared_ptr<IDeepLinkRouteTable> routeTable_;
    std::vector<std::shared_ptr<IDeepLinkActionHandler>> actions_;
    std::shared_ptr<IDeepLinkLogger> log_;
};

}  // namespace hw::core
