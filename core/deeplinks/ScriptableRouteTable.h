#pragma once

#include <memory>
#include <string_view>

#include "core/deeplinks/DeepLinkRouteConfig.h"
#include "core/deeplinks/IDeepLinkRouteTable.h"

namespace hw::core {

// The route table of the config asset: the first entry, in list order, whose scheme, host and path prefix
// (each blank for any, compared without regard to case) fit the request.
class ScriptableRouteTable final : public IDeepLinkRouteTable {
  public:
    explicit ScriptableRouteTable(std::shared_ptr<const DeepLinkRouteConfig> config)
        : config_(std::move(config)) {}

    bool TryMatch(const DeepLinkRequest& request, DeepLinkRoute& route) const override;

    // A prefix covers whole path segments: "/sea" matches "/sea" and "/sea/more", never "/season".
    static bool PathHasPrefix(std::string_view path, std::string_view prefix);

  private:
    std::shared_ptr<const DeepLinkRouteConfig> config_;
};

}  // namespace hw::core
