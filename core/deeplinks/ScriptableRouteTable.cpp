/*
 * Walks the configured entries in order and copies out the id of the first that fits, so narrow
 * entries must stand before broad ones. Scheme, host and path prefix must all fit.
 */
#include "core/deeplinks/ScriptableRouteTable.h"

#include "core/deeplinks/DeepLinkText.h"

#include <string>

namespace hw::core {

using DeepLinkText::EqualsIgnoringCase;
using DeepLinkText::Trim;

namespace {

// Blank in the entry means any.
bool Fits(std::string_view wanted, std::string_view actual) {
    const std::string_view trimmed = Trim(wanted);
    return trimmed.empty() || EqualsIgnoringCase(trimmed, Trim(actual));
}

}  // namespace

bool ScriptableRouteTable::PathHasPrefix(std::string_view path, std::string_view prefix) {
    std::string normalised(Trim(prefix));
    if (normalised.empty()) return true;
    if (normalised.front() != '/') normalised.insert(normalised.begin(), '/');
    // The length test comes first so that a shorter path fails at once: prefix "/sea/" does not
    // match path "/sea". With prefix "sea", made "/sea", the path "/season" passes here but fails
    // below, since its character at index 4 is "s".
    if (path.size() < normalised.size() || !EqualsIgnoringCase(path.substr(0, normalised.size()), normalised))
        return false;
    // Only whole segments: the rest of the path is empty or starts a new segment.
    return path.size() == normalised.size() || normalised.back() == '/' || path[normalised.size()] == '/';
}

bool ScriptableRouteTable::TryMatch(const DeepLinkRequest& request, DeepLinkRoute& route) const {
    if (!config_) return false;
    for (const DeepLinkRouteConfig::Entry& entry : config_->entries) {
        const std::string_view id = Trim(entry.routeId);
        // An entry with a blank id is passed over, even if the rest would fit.
        if (id.empty()) continue;
        if (!Fits(entry.scheme, request.Scheme) || !Fits(entry.host, request.Host)) continue;
        if (!PathHasPrefix(request.Path, entry.pathPrefix)) continue;
        route.RouteId = std::string(id);
        return true;
    }
    return false;
}

}  // namespace hw::core
