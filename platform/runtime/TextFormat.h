#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/DateTime.h"

namespace hw::platform {

// One argument of a composite format. Floats are kept apart from doubles because their default text
// is the shortest one that round-trips at single precision.
struct FormatArg {
    enum class Kind { Integer, Float, Double, String, Bool, Span };
    Kind kind = Kind::String;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;
    TimeSpan span;

    FormatArg() = default;
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind(Kind::Integer), integer(static_cast<std::int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    FormatArg(T v) : kind(Kind::Integer), integer(static_cast<std::int64_t>(v)) {}
    FormatArg(bool v) : kind(Kind::Bool), integer(v ? 1 : 0) {}
    FormatArg(float v) : kind(Kind::Float), number(v) {}
    FormatArg(double v) : kind(Kind::Double), number(v) {}
    FormatArg(const char* v) : kind(Kind::String), text(v ? v : "") {}
    FormatArg(std::string_view v) : kind(Kind::String), text(v) {}
    FormatArg(const std::string& v) : kind(Kind::String), text(v) {}
    FormatArg(std::string&& v) : kind(Kind::String), text(std::move(v)) {}
    FormatArg(TimeSpan v) : kind(Kind::Span), span(v) {}
};

// Culture-invariant composite formatting in the style the game's texts use:
// "{0}", "{1,5}", "{0:00}", "{0:D2}", "{0:F2}", "{0:N0}", "{0:0.#}", "{0:P0}", "{0:X}", "{{", "}}".
// A placeholder that cannot be formatted (bad index, bad syntax) is kept as written and TryFormat fails.
bool TryFormat(std::string_view format, const std::vector<FormatArg>& args, std::string& out);
std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, Args&&... args) {
    return FormatList(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// A number alone with a standard ("F2", "N0", "D3", "P1", "G", "X") or custom ("0.#", "#,##0", "00",
// "+0;-0;0") format; an empty format gives the default text.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatFloat(float value, std::string_view format);
// The default text of a number: integers as digits, doubles/floats as the shortest round-trip text.
std::string ToText(double value);
std::string ToText(float value);

// A duration with a custom format such as "hh':'mm':'ss", "mm\\:ss", "d\\.hh\\:mm" (the sign is dropped,
// as the original formatter did); an empty format gives TimeSpan::ToString().
std::string FormatTimeSpan(TimeSpan span, std::string_view format);

}  // namespace hw::platform
