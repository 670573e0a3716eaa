/*
 * Turns numbers, strings, booleans and durations into text from composite formats such as
 * "{0,8:N1}". TryFormat walks the format, cuts out each placeholder and hands its argument to
 * FormatArgument, which picks the formatter by kind. Numbers, whether from there or from
 * FormatNumber and FormatFloat, meet in FormatNumberImpl, which chooses between a one-letter
 * standard format and a custom pattern. Both routes take their fixed-point digits from
 * FixedDigits, working on the absolute value and adding the sign at the end. Nothing is shared
 * between calls, and a false result means that the format did not suit the value.
 */
#include "platform/runtime/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hw::platform {
namespace {

// --- digits ------------------------------------------------------------------------------------------------

// Digits of |value| with exactly `decimals` fraction digits, rounded half away from zero on the exact
// binary value (ties only happen for exactly representable values).
std::string FixedDigits(double absValue, int decimals) {
    // Non-finite values leave here as words, because the code below relies on finding a '.' in the
    // text. Callers therefore also have to cope with a result that has no point.
    if (!std::isfinite(absValue)) return std::isnan(absValue) ? "NaN" : "Infinity";
    // Extra fraction digits asked for beyond `decimals`. They guarantee that a point and at least
    // one dropped digit exist even for zero decimals, and they push to_chars' own rounding (half
    // to even on exact ties) twenty places away from the digit that decides here. So 0.125 at two
    // decimals becomes 0.13, where printf would give 0.12.
    constexpr int kGuard = 20;
    // to_chars writes the exact binary value's digits, as printf does, without its locale and buffer work.
    std::string s(400 + static_cast<std::size_t>(decimals) + kGuard, '\0');
    const auto written =
        std::to_chars(s.data(), s.data() + s.size(), absValue, std::chars_format::fixed, decimals + kGuard);
    s.resize(static_cast<std::size_t>(written.ptr - s.data()));
    std::size_t point = s.find('.');
    std::string intPart = s.substr(0, point);
    std::string frac = s.substr(point + 1);
    // The first dropped digit alone decides: '5' or more means the kept part is at least half a
    // unit short.
    bool roundUp = frac[static_cast<std::size_t>(decimals)] >= '5';
    // The point is left out while rounding, so that a carry can run from the fraction straight
    // into the integer part.
    std::string digits = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran off the front because every digit was a 9. For 9.99 at one decimal the
        // digits "99" become "00" and then "100".
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    // Counted from the right, since the carry may have made the integer part one digit longer:
    // "100" with one decimal splits into "10" and "0", giving 10.0.
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = digits.substr(0, intLen);
    if (decimals > 0) {
        result += '.';
        result.append(digits, intLen, std::string::npos);
    }
    return result;
}

// Prepends a minus sign in place (also keeps GCC 12's -Wrestrict false positive on "x" + string away).
std::string Signed(bool negative, std::string body) {
    if (negative) body.insert(0, 1, '-');
    return body;
}

// Expects bare digits without sign or point. A comma follows a digit when the number of digits
// still to come is a non-zero multiple of three, so "1234567" gets commas with six and three left
// and becomes "1,234,567".
std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += intDigits[static_cast<std::size_t>(i)];
        int left = n - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// True when no digit from 1 to 9 occurs; points, commas and zeros do not matter. It is asked about
// the already rounded text, so that -0.001 at two decimals prints as "0.00" and not "-0.00".
bool IsZeroText(const std::string& digits) {
    for (char c : digits)
        if (c >= '1' && c <= '9') return false;
    return true;
}

// Without a precision, to_chars writes the fewest digits that read back to the same value, in
// plain or exponent form, whichever is shorter. `single` narrows to float first: 0.1f widened to
// double would otherwise print as 0.10000000149011612 instead of 0.1.
std::string Shortest(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::to_chars_result r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                                    : std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // The original runtime writes exponents as "E+XX".
    std::size_t e = s.find('e');
    // Rebuilds to_chars' exponent with a capital E, an explicit sign and at least two digits, so
    // 1e+20 becomes 1E+20.
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        std::string exp = s.substr(e + 1);
        char sign = '+';
        if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) {
            sign = exp[0];
            exp = exp.substr(1);
        }
        while (exp.size() < 2) exp.insert(0, 1, '0');
        s = mant + "E" + sign + exp;
    }
    if (s == "-0") s = "-0";
    return s;
}

// --- numeric formats ---------------------------------------------------------------------------------------

struct Number {
    // Selects which of the two values below is meaningful: `integer` when true, `value` when
    // false. Integers stay apart so that D, X and G can print all 64 bits exactly, which a double
    // cannot hold.
    bool isInteger = false;
    std::int64_t integer = 0;
    double value = 0;
    // Set when `value` was widened from a float; only the shortest text looks at it.
    bool single = false;
    double AsDouble() const { return isInteger ? static_cast<double>(integer) : value; }
    // Negative zero has its sign bit set but does not count as negative, hence the second test.
    bool Negative() const { return isInteger ? integer < 0 : std::signbit(value) && value != 0; }
};

// Negating the smallest int64 directly would overflow. Adding one first keeps the negation in
// range, and the one is given back in unsigned arithmetic: -9223372036854775808 goes through
// 9223372036854775807 to 9223372036854775808.
std::string AbsIntegerDigits(std::int64_t v) {
    std::uint64_t u = v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
    return std::to_string(u);
}

// A precision of -1 means none was given, and each letter then applies its own default. Returns
// false without touching `out` for an unknown letter or one that does not fit the kind of number.
bool StandardFormat(const Number& n, char letter, int precision, std::string& out) {
    // Clearing bit 0x20 makes an ASCII letter upper case, so both cases share a branch. `letter`
    // itself is kept, as X and E print in the case that was asked for.
    char upper = static_cast<char>(letter & ~0x20);
    bool neg = n.Negative();
    switch (upper) {
        case 'D': {
            std::string digits;
            if (n.isInteger) {
                digits = AbsIntegerDigits(n.integer);
            } else {
                return false;  // the original runtime refuses D on fractional numbers
            }
            while (static_cast<int>(digits.size()) < precision) digits.insert(0, 1, '0');
            // The sign goes on after the padding and does not count towards the precision: -5 with
            // D3 is "-005".
            out = Signed(neg, digits);
            return true;
        }
        case 'F':
        case 'N': {
            // F, N and P fall back to two decimals. An integer with zero decimals skips the trip
            // through double and so keeps all its digits.
            int dec = precision < 0 ? 2 : precision;
            std::string digits = n.isInteger && dec == 0 ? AbsIntegerDigits(n.integer)
                                                         : FixedDigits(std::fabs(n.AsDouble()), dec);
            if (upper == 'N') {
                // Only the integer part is grouped; the point and fraction are put back unchanged,
                // so 1234.5 with N1 gives "1,234.5".
                std::size_t point = digits.find('.');
                std::string ip = digits.substr(0, point);
                digits = Group(ip) + (point == std::string::npos ? "" : digits.substr(point));
            }
            out = Signed(neg && !IsZeroText(digits), digits);
            return true;
        }
        case 'P': {
            int dec = precision < 0 ? 2 : precision;
            // Scaled before rounding, so the decimals apply to the percentage: 0.256 gives "25.6
            // %" with P1 and "26 %" with P0.
            std::string digits = FixedDigits(std::fabs(n.AsDouble() * 100.0), dec);
            std::size_t point = digits.find('.');
            digits =
                Group(digits.substr(0, point)) + (point == std::string::npos ? "" : digits.substr(point));
            out = Signed(neg && !IsZeroText(digits), digits + " %");
            return true;
        }
        case 'G':
        case 'R': {
            if (n.isInteger) {
                out = std::to_string(n.integer);
            } else {
                out = Shortest(n.value, n.single);
            }
            return true;
        }
        case 'X': {
            if (!n.isInteger) return false;
            char buf[32];
            std::snprintf(buf, sizeof buf, letter == 'x' ? "%llx" : "%llX",
                          static_cast<unsigned long long>(n.integer));
            std::string digits = buf;
            while (static_cast<int>(digits.size()) < precision) digits.insert(0, 1, '0');
            out = digits;
            return true;
        }
        case 'E': {
            int dec = precision < 0 ? 6 : precision;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*e", dec, std::fabs(n.AsDouble()));
            std::string s = buf;
            std::size_t e = s.find('e');
            // The character after 'e' is the exponent's sign, so its digits start two past it.
            // printf writes at least two digits and this format wants three: 1234.5 with E2 goes
            // from 1.23e+03 to 1.23E+003.
            std::string exp = s.substr(e + 2);
            while (exp.size() < 3) exp.insert(0, 1, '0');
            std::string body = s.substr(0, e);
            body += letter == 'e' ? 'e' : 'E';
            body += s[e + 1];
            body += exp;
            out = Signed(neg, body);
            return true;
        }
        default:
            return false;
    }
}

// A custom numeric format section such as "#,##0.0#" with literal text around it.
std::string CustomSection(double value, std::string_view section, bool addSign) {
    // The first pass only counts placeholders and gathers literals: text before the first
    // placeholder goes to the prefix, later text to the suffix. The number itself is built after
    // the loop from those counts. For 1234.5 and "#,##0.0#" that is one required integer digit,
    // one required and one optional decimal, and grouping: "1234.50" loses its last zero and
    // becomes "1,234.5".
    std::string prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool seenPlaceholder = false, seenPoint = false, grouping = false, percent = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        std::string literal;
        bool isLiteral = false;
        if (c == '\'' || c == '"') {
            std::size_t end = section.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text and thereby ends the
            // loop.
            if (end == std::string_view::npos) end = section.size();
            literal = std::string(section.substr(i + 1, end - i - 1));
            i = end;
            isLiteral = true;
        } else if (c == '\\' && i + 1 < section.size()) {
            literal = std::string(1, section[++i]);
            isLiteral = true;
        } else if (c == '0' || c == '#') {
            seenPlaceholder = true;
            if (seenPoint) {
                (c == '0' ? fracZeros : fracHashes)++;
            } else if (c == '0') {
                // An integer '#' is not counted, because it neither pads nor limits the digits;
                // only zeros set a minimum width.
                ++intZeros;
            }
            suffix.clear();  // literals between placeholders are rare; keep only the trailing ones
            continue;
        } else if (c == '.') {
            if (!seenPoint) {
                seenPoint = true;
                continue;
            }
            isLiteral = true;
            literal = ".";
        } else if (c == ',') {
            // A comma asks for grouping only between the first placeholder and the point. It is
            // never printed as a literal unless quoted or escaped.
            if (seenPlaceholder && !seenPoint) grouping = true;
            continue;
        } else if (c == '%') {
            percent = true;
            literal = "%";
            isLiteral = true;
        } else {
            literal = std::string(1, c);
            isLiteral = true;
        }
        if (isLiteral) (seenPlaceholder ? suffix : prefix) += literal;
    }
    // Has to wait for the end of the scan, since the '%' may stand after the placeholders.
    if (percent) value *= 100.0;
    // Round to the most decimals the pattern allows; optional trailing zeros are then removed,
    // down to the number of '0' placeholders.
    int fracMax = fracZeros + fracHashes;
    std::string digits = FixedDigits(std::fabs(value), fracMax);
    std::size_t point = digits.find('.');
    std::string ip = digits.substr(0, point);
    std::string fp = point == std::string::npos ? "" : digits.substr(point + 1);
    while (static_cast<int>(fp.size()) > fracZeros && !fp.empty() && fp.back() == '0') fp.pop_back();
    // Without a '0' before the point a lone zero is dropped, so 0.5 with "#.##" gives ".5".
    if (ip == "0" && intZeros == 0) ip.clear();
    while (static_cast<int>(ip.size()) < intZeros) ip.insert(0, 1, '0');
    if (grouping) ip = Group(ip);
    std::string body = ip + (fp.empty() ? "" : "." + fp);
    bool isZero = IsZeroText(ip + fp);
    // Judged on the rounded digits, so -0.004 with "0.00" shows no sign. The sign goes in front of
    // the prefix: -5 with "$0" is "-$5".
    std::string sign = addSign && value < 0 && !isZero ? "-" : "";
    return sign + prefix + body + suffix;
}

// Semicolons split the format unless they are quoted or follow a backslash. Empty sections are
// kept, so the result has at least one entry and the positions keep their meaning: positive,
// negative, zero. The views point into `format` and must not outlive it.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

bool FormatNumberImpl(const Number& n, std::string_view format, std::string& out) {
    if (format.empty()) return StandardFormat(n, 'G', -1, out);
    // A standard format is one letter followed by at most two digits.
    if (((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')) &&
        format.size() <= 3) {
        // A letter followed by anything but digits is not a standard format and falls through to
        // the custom patterns, where letters are literal text.
        bool digitsOnly = true;
        for (std::size_t i = 1; i < format.size(); ++i)
            if (format[i] < '0' || format[i] > '9') digitsOnly = false;
        if (digitsOnly) {
            int precision = -1;
            if (format.size() > 1) precision = std::atoi(std::string(format.substr(1)).c_str());
            return StandardFormat(n, format[0], precision, out);
        }
    }
    double v = n.AsDouble();
    auto sections = SplitSections(format);
    if (sections.size() == 1) {
        // A single section serves all values, so the minus sign has to be added for it.
        out = CustomSection(v, sections[0], true);
        return true;
    }
    // Zero section when the value rounds to zero in the first section.
    std::string first = CustomSection(std::fabs(v), sections[0], false);
    bool roundsToZero = true;
    for (char c : first)
        if (c >= '1' && c <= '9') roundsToZero = false;
    if (roundsToZero && sections.size() >= 3) {
        out = CustomSection(0.0, sections[2], false);
    } else if (v < 0) {
        // A negative section writes its own sign, hence the absolute value: -5 with "+0;-0;0"
        // takes "-0" and gives "-5". If that section is empty, the first one is used with an
        // automatic minus.
        out = sections[1].empty() ? CustomSection(v, sections[0], true)
                                  : CustomSection(std::fabs(v), sections[1], false);
    } else {
        out = first;
    }
    return true;
}

// --- composite formatting ----------------------------------------------------------------------------------

bool FormatArgument(const FormatArg& arg, std::string_view formatSpec, std::string& out) {
    // Strings and booleans ignore the format after the colon. Numbers pass on a refusal from
    // FormatNumberImpl, which TryFormat treats like a bad placeholder.
    switch (arg.kind) {
        case FormatArg::Kind::String:
            out = arg.text;
            return true;
        case FormatArg::Kind::Bool:
            out = arg.integer ? "True" : "False";
            return true;
        case FormatArg::Kind::Span:
            out = FormatTimeSpan(arg.span, formatSpec);
            return true;
        case FormatArg::Kind::Integer: {
            Number n;
            n.isInteger = true;
            n.integer = arg.integer;
            return FormatNumberImpl(n, formatSpec, out);
        }
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double: {
            Number n;
            n.value = arg.number;
            n.single = arg.kind == FormatArg::Kind::Float;
            return FormatNumberImpl(n, formatSpec, out);
        }
    }
    return false;
}

}  // namespace

// Works through to the end even after an error, so `out` holds as much formatted text as possible
// when false comes back. `out` is cleared first and must not own the characters that `format`
// views.
bool TryFormat(std::string_view format, const std::vector<FormatArg>& args, std::string& out) {
    out.clear();
    bool ok = true;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            // "}}" stands for one brace. A lone '}' is also printed but marks the format as
            // faulty.
            if (i + 1 < format.size() && format[i + 1] == '}')
                ++i;
            else
                ok = false;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        // With no closing brace the rest cannot be split into items, so it is copied as it stands
        // and the scan ends.
        if (close == std::string_view::npos) {
            out += format.substr(i);
            return false;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view formatSpec;
        // The colon is looked for before the comma, because a number pattern may contain commas:
        // in "{0:#,##0}" the comma belongs to the pattern and is not an alignment.
        std::size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            formatSpec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        std::size_t comma = item.find(',');
        std::string_view indexText = item.substr(0, comma);
        bool valid = !indexText.empty();
        int index = 0;
        for (char d : indexText) {
            if (d < '0' || d > '9')
                valid = false;
            else
                index = index * 10 + (d - '0');
        }
        if (valid && comma != std::string_view::npos) {
            std::string_view alignText = item.substr(comma + 1);
            // The alignment must be a complete integer; an empty text, a space or trailing
            // characters make the placeholder invalid.
            auto r = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            if (r.ec != std::errc() || r.ptr != alignText.data() + alignText.size()) valid = false;
        }
        std::string text;
        if (valid && index < static_cast<int>(args.size()) &&
            FormatArgument(args[static_cast<std::size_t>(index)], formatSpec, text)) {
            // A positive alignment pads on the left and a negative one on the right: 42 becomes "
            // 42" with "{0,5}" and "42   " with "{0,-5}". Longer text is never cut.
            int width = alignment < 0 ? -alignment : alignment;
            if (static_cast<int>(text.size()) < width) {
                std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
                text = alignment < 0 ? text + pad : pad + text;
            }
            out += text;
        } else {
            ok = false;
            out += format.substr(i, close - i + 1);
        }
        // Continue after the closing brace; inserted argument text is not scanned again, so braces
        // in it are harmless.
        i = close;
    }
    return ok;
}

// --- the entry points --------------------------------------------------------------------------------------

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args) {
    // The success flag is dropped on purpose of the signature: callers get the text with any
    // faulty placeholders still visible in it.
    std::string out;
    TryFormat(format, args, out);
    return out;
}

std::string FormatNumber(double value, std::string_view format) {
    Number n;
    n.value = value;
    std::string out;
    // A refused format, such as "D2" for a fractional type, is returned as the text itself.
    if (!FormatNumberImpl(n, format, out)) return std::string(format);
    return out;
}

// A plain int converts equally well to this overload and to the double one, so callers must pass
// an exact type or cast.
std::string FormatNumber(std::int64_t value, std::string_view format) {
    Number n;
    n.isInteger = true;
    n.integer = value;
    std::string out;
    if (!FormatNumberImpl(n, format, out)) return std::string(format);
    return out;
}

std::string FormatFloat(float value, std::string_view format) {
    Number n;
    n.value = value;
    n.single = true;
    std::string out;
    if (!FormatNumberImpl(n, format, out)) return std::string(format);
    return out;
}

std::string ToText(double value) {
    return Shortest(value, false);
}
std::string ToText(float value) {
    return Shortest(value, true);
}

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
    if (format.empty() || format == "c" || format == "g" || format == "G") return span.ToString();
    // Custom formats work on the absolute duration, so a caller that needs a minus sign has to add
    // it.
    TimeSpan abs = span.Duration();
    std::string out;
    // Length of the run of `c` starting at `i`. For d, h, m and s it is the minimum width: 5 hours
    // gives "5" with "h" and "05" with "hh", and wider values are not cut.
    auto count = [&](std::size_t i, char c) {
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        return n;
    };
    auto pad = [](long long v, std::size_t width) {
        std::string s = std::to_string(v);
        while (s.size() < width) s.insert(0, 1, '0');
        return s;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) end = format.size();
            out += format.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < format.size()) {
            out += format[++i];
        } else if (c == 'd') {
            std::size_t n = count(i, c);
            out += pad(abs.Days(), n);
            i += n - 1;
        } else if (c == 'h') {
            std::size_t n = count(i, c);
            out += pad(abs.Hours(), n);
            i += n - 1;
        } else if (c == 'm') {
            std::size_t n = count(i, c);
            out += pad(abs.Minutes(), n);
            i += n - 1;
        } else if (c == 's') {
            std::size_t n = count(i, c);
            out += pad(abs.Seconds(), n);
            i += n - 1;
        } else if (c == 'f' || c == 'F') {
            // The fraction is padded to seven digits and then cut, not rounded: a remainder of
            // 560000 ticks becomes "0560000", so "ff" gives "05". Capital F also drops trailing
            // zeros, turning "0560" into "056".
            std::size_t n = std::min<std::size_t>(count(i, c), 7);
            long long fraction = abs.Ticks() % TimeSpan::kTicksPerSecond;
            std::string f = pad(fraction, 7).substr(0, n);
            if (c == 'F')
                while (!f.empty() && f.back() == '0') f.pop_back();
            out += f;
            // Skips the whole run, which may be longer than the seven digits that were used.
            i += count(i, c) - 1;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace hw::platform
