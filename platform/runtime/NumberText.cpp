#include "platform/runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hw::platform {

bool ParseInt(std::string_view text, std::int32_t& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), end, out);
    if (r.ec == std::errc() && r.ptr == end) return std::isfinite(out);
    // A float too small for a normal float (a subnormal) is reported out of range; read it as a double so
    // that only what no float can hold is refused.
    double wide = 0;
    auto w = std::from_chars(text.data(), end, wide);
    if (w.ec != std::errc() || w.ptr != end || !std::isfinite(wide) ||
        std::fabs(wide) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(wide);
    return true;
}

}  // namespace hw::platform
