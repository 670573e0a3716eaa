#include "core/utils/NumberFormatter.h"

#include <cstdio>

namespace hw::core {
namespace {

// Writes a positive decimal text (digits with an optional fraction) with at most one decimal, rounded
// half away from zero on the decimal digits themselves, and without a trailing zero.
std::string RoundToOneDecimal(const std::string& digits) {
    std::string whole = digits;
    std::string fraction;
    if (auto dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
    }
    int tenth = fraction.empty() ? 0 : fraction[0] - '0';
    if (fraction.size() > 1 && fraction[1] >= '5') ++tenth;
    if (tenth == 10) {
        tenth = 0;
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0 && whole[static_cast<size_t>(i)] == '9'; --i) whole[static_cast<size_t>(i)] = '0';
        if (i < 0) {
            whole.insert(whole.begin(), '1');
        } else {
            ++whole[static_cast<size_t>(i)];
        }
    }
    if (tenth == 0) return whole;
    return whole + "." + static_cast<char>('0' + tenth);
}

}  // namespace

std::string NumberFormatter::Format(int number) {
    if (number < 1000) return std::to_string(number);
    float divisor = 1000.0f;
    const char* suffix = "K";
    if (number >= 1000000000) {
        divisor = 1000000000.0f;
        suffix = "B";
    } else if (number >= 1000000) {
        divisor = 1000000.0f;
        suffix = "M";
    }
    // The quotient is a float; its seven significant digits are what gets rounded, so 1050 reads 1.1K.
    float quotient = static_cast<float>(number) / divisor;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(quotient));
    return RoundToOneDecimal(buffer) + suffix;
}

}  // namespace hw::core
