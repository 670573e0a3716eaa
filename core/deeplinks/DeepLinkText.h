#pragma once

#include <string>
#include <string_view>

namespace hw::core::DeepLinkText {

// Addresses and route fields are ASCII; these compare and trim them as the routing rules need.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string Lower(std::string_view text);
// For log lines: the first 200 characters followed by "..." when longer.
std::string Shorten(std::string_view url);

}  // namespace hw::core::DeepLinkText
