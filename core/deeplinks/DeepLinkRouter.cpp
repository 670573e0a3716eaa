/*
 * Asks the route table for a request's route id and gives both to the first handler that accepts
 * the id. Without a route or a handler the answer is false and a log line tells which was lacking.
 * The logger may be null; the table may not.
 */
#include "core/deeplinks/DeepLinkRouter.h"

#include <stdexcept>

namespace hw::core {

DeepLinkRouter::DeepLinkRouter(std::shared_ptr<IDeepLinkRouteTable> routeTable,
                               std::vector<std::shared_ptr<IDeepLinkActionHandler>> actions,
                               std::shared_ptr<IDeepLinkLogger> log)
    : routeTable_(std::move(routeTable)), actions_(std::move(actions)), log_(std::move(log)) {
    if (!routeTable_) throw std::invalid_argument("routeTable");
    if (actions_.empty()) throw std::invalid_argument("actions");
}

bool DeepLinkRouter::TryRoute(const DeepLinkRequest& request) {
    DeepLinkRoute route;
    if (!routeTable_->TryMatch(request, route)) {
        if (log_) log_->Warn("No route match for path=" + request.Path);
        return false;
    }
    if (log_) log_->Info("Matched routeId=" + route.RouteId);
    for (const auto& action : actions_) {
        // The constructor checks only that the list has entries, so a null one is skipped here.
        if (action && action->CanHandle(route.RouteId)) {
            action->Handle(route.RouteId, request);
            return true;
        }
    }
    if (log_) log_->Error("No action handler for routeId=" + route.RouteId);
    return false;
}

}  // namespace hw::core
