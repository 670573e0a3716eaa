/*
 * Reads a hash sign and six hex digits, in either case, into channels from 0 to 1.
 */
#include "minigames/shell/ContentColor.h"

namespace hw::minigames {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseContentColor(std::string_view text, platform::Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    // Filled locally first, so a bad last digit can't leave out half written.
    float channel[3];
    for (std::size_t k = 0; k < 3; ++k) {
        int hi = HexDigit(text[1 + k * 2]), lo = HexDigit(text[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channel[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], 1};
    return true;
}

}  // namespace hw::minigames
