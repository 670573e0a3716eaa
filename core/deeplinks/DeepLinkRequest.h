#pragma once

#include <map>
#include <optional>
#include <string>

namespace hw::core {

// Orders query keys without regard to case, so "x" and "X" are one key.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// An absolute address the game was opened with, parsed.
struct DeepLinkRequest {
    std::string RawUrl;                           // as received
    std::string Scheme;                           // lower case
    std::string Host;                             // lower case
    std::string Path;                             // escaped form, never empty, always starting with "/"
    std::optional<std::string> QuerySingleValue;  // the first query piece without "="
    std::map<std::string, std::string, CaseInsensitiveLess> Query;
};

}  // namespace hw::core
