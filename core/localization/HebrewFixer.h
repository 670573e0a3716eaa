#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hw::core {

// Turns a logical-order Hebrew line into display order for a renderer that draws left to right: Hebrew
// letters are reversed, runs of letters and digits of other scripts keep their reading order, tags and
// placeholders ("<b>", "{0}", "[x]") pass through as units, and parentheses are mirrored.
// One shared builder and buffer serve every call: main thread only, not reentrant.
class HebrewFixer {
  public:
    static std::string FixLine(std::string_view str);

  private:
    static void Flush();

    static inline std::string builder_;
    static inline std::vector<char32_t> LtrBuffer_;
};

}  // namespace hw::core
