#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The route table (content/settings/DeepLinkRouteConfig.json): scheme, host and path prefix to a route id.
struct DeepLinkRouteConfig : platform::ScriptableSingleton<DeepLinkRouteConfig> {
    static constexpr const char* kAssetPath = "DeepLinkRouteConfig";

    struct Entry {
        std::string routeId;
        std::string scheme;      // blank: any
        std::string host;        // blank: any
        std::string pathPrefix;  // blank: any
    };

    std::vector<Entry> entries;
};
HW_JSON_RECORD(DeepLinkRouteConfig::Entry, routeId, scheme, host, pathPrefix)
HW_JSON_RECORD(DeepLinkRouteConfig, entries)

}  // namespace hw::core
