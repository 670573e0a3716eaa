#pragma once

#include <string>
#include <string_view>

#include "core/deeplinks/DeepLinkRequest.h"

namespace hw::core {

// Parses a raw deep-link address into a request: an absolute URI (scheme, optional authority, path,
// query), the query split into keys and one single value.
class UrlResolver {
  public:
    // False with `error` "Empty url" or "Invalid absolute Uri".
    bool TryResolve(const std::string& rawUrl, DeepLinkRequest& request, std::string& error) const;

    // "+" becomes a blank, then percent escapes are undone (a broken escape stays as it is).
    static std::string Decode(std::string_view text);
    static void ParseQuery(std::string_view query, DeepLinkRequest& request);
};

}  // namespace hw::core
