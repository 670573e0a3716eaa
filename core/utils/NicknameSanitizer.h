#pragma once

#include <string>

namespace hw::core {

// Escapes a typed person name before it is stored, so control characters and rich-text markup
// ("<", "=", ">", "/") read back as plain text.
class NicknameSanitizer {
  public:
    static std::string Sanitize(const std::string& nickname);
};

}  // namespace hw::core
