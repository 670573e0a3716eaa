#pragma once

// JSON helpers over nlohmann-json with the binding rules the game's stored records rely on:
//   - compact output, keys in field order, enums as numbers, floats in their shortest form;
//   - absent keys keep the value the record already holds (its code defaults for a fresh record);
//   - unknown keys are ignored, "{}" reads as a default record;
//   - a value of the wrong type keeps the field's previous value and is reported, instead of failing the
//     whole record;
//   - null reads as empty for strings, lists and maps and as "no value" for std::optional; a record or
//     scalar given null keeps its value (a scalar also reports it);
//   - std::optional writes null when empty: that is how a record models the lists and strings the
//     platform writer emits as null (an unset list is not the same as an empty one in stored data).
// No exception crosses these functions.
//
// Declare a record next to its type, in the same namespace:
//     struct PlotCount { PlotFieldType plotFieldType = {}; int count = 0; };
//     HW_JSON_RECORD(PlotCount, plotFieldType, count)

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/JsonReader.h"

namespace hw::platform {

// The document type: an object keeps its keys in insertion order, so records write in field order.
using Json = nlohmann::ordered_json;

struct JsonWriteOptions {
    int indent = -1;         // -1 writes compact text
    bool omitNulls = false;  // leave empty optionals out of records instead of writing null
};

// Tracks where the reader is, and the values that had the wrong type.
class JsonReadContext {
  public:
    explicit JsonReadContext(std::vector<std::string>* warnings) : warnings_(warnings) {}

    void PushKey(std::string_view key) { path_.push_back({key, 0, false}); }
    void PushIndex(std::size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }

    // Records "path: expected X, got Y".
    void WrongType(const char* expected, const char* got);
    int WarningCount() const { return count_; }
    // Logs the collected warnings in one line when the caller asked for no list.
    void Flush(std::string_view what);

  private:
    struct Step {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::string PathText() const;

    std::vector<std::string>* warnings_;
    std::vector<std::string> own_;
    std::vector<Step> path_;
    int count_ = 0;
};

// Outside JSON (content, stored records, remote config, snapshots) nests at most this deep. Ours stays
// under ten; deeper text is refused before it is parsed, since every walk over a document (copy, dump,
// the record binding) recurses once per level.
inline constexpr int kMaxJsonDepth = 64;

// False, with a log line naming source (a stored or remote key, a file), when text nests its lists and
// objects deeper than kMaxJsonDepth. Text that is not JSON may pass; the parser refuses it.
bool JsonDepthWithinLimit(std::string_view text, std::string_view source);

// The one way outside JSON text is parsed: nullopt on a syntax error (described in syntaxError when
// given; the caller says what it does then) or on nesting past kMaxJsonDepth (logged here). The text
// "null" gives a null document. J is nlohmann::json for the callers that keep keys sorted.
template <class J = nlohmann::ordered_json>
std::optional<J> ParseJson(std::string_view text, std::string_view source = {},
                           std::string* syntaxError = nullptr) {
    // Well-formed text takes the quick reader; anything it declines gets the general parser's verdict.
    if (std::optional<J> quick = JsonReader<J>::Read(text, kMaxJsonDepth)) return quick;
    if (!JsonDepthWithinLimit(text, source)) return std::nullopt;
    if (syntaxError) {
        // Only the exception carries the parser's description of the fault.
        try {
            return J::parse(text.begin(), text.end());
        } catch (const std::exception& e) {
            *syntaxError = e.what();
            return std::nullopt;
        }
    }
    J json = J::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}
// Never throws: invalid UTF-8 in strings is replaced.
std::string DumpJson(const Json& json, int indent = -1);

namespace json_detail {

template <class J>
using EnableIfBasicJson = std::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int>;

struct NoVisit {
    template <class F>
    void operator()(const char*, F&) const {}
};

template <class T>
concept Record = requires(T& value) {
    HwJsonVisit(value, NoVisit{});
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

// The shortest text that reads back as the same float ("0.1", not "0.10000000149011612").
inline double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

template <class Int, class J>
bool ReadInteger(const J& j, Int& out) {
    using Limits = std::numeric_limits<Int>;
    if (j.is_number_unsigned()) {
        auto v = j.template get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Int>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                return false;
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return false;
        }
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Whole numbers written as floats ("3.0") are accepted; fractions are not.
        double v = j.template get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v) return false;
        if (v < static_cast<double>(Limits::min()) || v > static_cast<double>(Limits::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

// Reads j into out. False (out untouched, warning recorded) when j has the wrong type.
template <class J, class T>
bool ReadValue(const J& j, T& out, JsonReadContext& ctx) {
    if constexpr (std::is_same_v<T, J>) {
        out = j;
        return true;
    } else if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, nlohmann::json>) {
        out = T::parse(j.dump(-1, ' ', false, J::error_handler_t::replace), nullptr, false);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            out = j.template get<bool>();
            return true;
        }
        ctx.WrongType("boolean", j.type_name());
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (ReadInteger(j, out)) return true;
        ctx.WrongType("integer", j.type_name());
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) {
            out = static_cast<T>(j.template get<double>());
            return true;
        }
        ctx.WrongType("number", j.type_name());
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (ReadInteger(j, raw)) {
            out = static_cast<T>(raw);
            return true;
        }
        ctx.WrongType("integer", j.type_name());
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            out = j.template get_ref<const std::string&>();
            return true;
        }
        if (j.is_null()) {
            out.clear();
            return true;
        }
        ctx.WrongType("string", j.type_name());
        return false;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        bool had = out.has_value();
        typename T::value_type value = had ? std::move(*out) : typename T::value_type{};
        bool ok = ReadValue(j, value, ctx);
        if (ok || had) out = std::move(value);
        return ok;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_array()) {
            out.clear();
            out.reserve(j.size());
            std::size_t index = 0;
            for (const auto& element : j) {
                typename T::value_type value{};
                ctx.PushIndex(index++);
                ReadValue(element, value, ctx);  // a wrong-typed element stays default, keeping indices
                ctx.Pop();
                out.push_back(std::move(value));
            }
            return true;
        }
        if (j.is_null()) {
            out.clear();
            return true;
        }
        ctx.WrongType("array", j.type_name());
        return false;
    } else if constexpr (IsStringMap<T>::value) {
        if (j.is_object()) {
            out.clear();
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::mapped_type value{};
                ctx.PushKey(it.key());
                ReadValue(it.value(), value, ctx);
                ctx.Pop();
                out.insert_or_assign(it.key(), std::move(value));
            }
            return true;
        }
        if (j.is_null()) {
            out.clear();
            return true;
        }
        ctx.WrongType("object", j.type_name());
        return false;
    } else if constexpr (Record<T>) {
        if (j.is_object()) {
            HwJsonVisit(out, [&](const char* name, auto& field) {
                auto it = j.find(name);
                if (it == j.end()) return;
                ctx.PushKey(name);
                ReadValue(*it, field, ctx);
                ctx.Pop();
            });
            return true;
        }
        if (j.is_null()) return true;
        ctx.WrongType("object", j.type_name());
        return false;
    } else {
        static_assert(sizeof(T) == 0, "no JSON binding for this type: declare it with HW_JSON_RECORD");
        return false;
    }
}

// Reads plainly valid text straight into a value, with no document in between, wherever the binding
// above would have nothing to report: every value has the type its field asks for, no object repeats one
// of its record's fields, and the top level is not null. Anything else is declined (false, out possibly
// half-written: callers bind a copy) and goes the document's way, which then says what it found. What
// this gives is what ParseJson and ReadValue give for the same text.
template <class J>
class TextBinder : JsonReader<J> {
    using Reader = JsonReader<J>;

  public:
    template <class T>
    static bool Bind(std::string_view text, int maxDepth, T& out) {
        TextBinder binder(text, maxDepth);
        binder.SkipSpace();
        if (binder.AtEnd() || binder.Peek() == 'n') return false;
        if (!binder.Into(out, 0)) return false;
        binder.SkipSpace();
        return binder.AtEnd();
    }

  private:
    TextBinder(std::string_view text, int maxDepth) : Reader(text, maxDepth) {}

    using Reader::AtEnd;
    using Reader::Literal;
    using Reader::Peek;
    using Reader::SkipSpace;

    bool Null() { return Peek() == 'n' && Literal("null"); }

    // The opening bracket of a list or an object one level down, within the depth limit.
    bool Open(char bracket, int depth) {
        if (Peek() != bracket || depth > this->maxDepth_) return false;
        ++this->pos_;
        SkipSpace();
        return true;
    }
    // After a member or element: true with more to come, false at the closing bracket (consumed) or a fault
    // (ok cleared).
    bool Next(char closing, bool& ok) {
        SkipSpace();
        if (AtEnd()) return ok = false;
        if (Peek() == closing) {
            ++this->pos_;
            return false;
        }
        if (Peek() != ',') return ok = false;
        ++this->pos_;
        SkipSpace();
        return true;
    }
    bool Key(std::string& key) {
        key.clear();
        if (AtEnd() || Peek() != '"' || !this->String(key)) return false;
        SkipSpace();
        if (AtEnd() || Peek() != ':') return false;
        ++this->pos_;
        SkipSpace();
        return true;
    }
    // The members of an object whose '{' was read: each key to member(key), which reads its value.
    template <class Member>
    bool Members(Member&& member) {
        if (!AtEnd() && Peek() == '}') {
            ++this->pos_;
            return true;
        }
        std::string key;
        bool ok = true;
        do {
            if (!Key(key) || !member(key)) return false;
        } while (Next('}', ok));
        return ok;
    }
    template <class Element>
    bool Elements(Element&& element) {
        if (!AtEnd() && Peek() == ']') {
            ++this->pos_;
            return true;
        }
        bool ok = true;
        do {
            if (!element()) return false;
        } while (Next(']', ok));
        return ok;
    }

    template <class T>
    bool Into(T& out, int depth) {
        if (AtEnd()) return false;
        if constexpr (std::is_same_v<T, J>) {
            return this->Value(out, depth);
        } else if constexpr (nlohmann::detail::is_basic_json<T>::value) {
            return false;  // the other document type: rare, left to the document's way
        } else if constexpr (std::is_same_v<T, bool>) {
            if (Peek() == 't') return Literal("true") && (out = true, true);
            if (Peek() == 'f') return Literal("false") && (out = false, true);
            return false;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            J number;
            if (!this->Number(number)) return false;
            if constexpr (std::is_enum_v<T>) {
                std::underlying_type_t<T> raw{};
                if (!ReadInteger(number, raw)) return false;
                out = static_cast<T>(raw);
                return true;
            } else {
                return ReadInteger(number, out);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            J number;
            if (!this->Number(number)) return false;
            out = static_cast<T>(number.template get<double>());
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (Peek() == 'n') return Null() && (out.clear(), true);
            if (Peek() != '"') return false;
            std::string text;
            if (!this->String(text)) return false;
            out = std::move(text);
            return true;
        } else if constexpr (IsOptional<T>::value) {
            if (Peek() == 'n') return Null() && (out.reset(), true);
            typename T::value_type value = out.has_value() ? std::move(*out) : typename T::value_type{};
            if (!Into(value, depth)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (Peek() == 'n') return Null() && (out.clear(), true);
            if (!Open('[', depth + 1)) return false;
            out.clear();
            return Elements([&] {
                typename T::value_type value{};
                if (!Into(value, depth + 1)) return false;
                out.push_back(std::move(value));
                return true;
            });
        } else if constexpr (IsStringMap<T>::value) {
            if (Peek() == 'n') return Null() && (out.clear(), true);
            if (!Open('{', depth + 1)) return false;
            out.clear();
            return Members([&](const std::string& key) {
                typename T::mapped_type value{};
                if (!Into(value, depth + 1)) return false;
                out.insert_or_assign(key, std::move(value));
                return true;
            });
        } else if constexpr (Record<T>) {
            if (Peek() == 'n') return Null();
            if (!Open('{', depth + 1)) return false;
            std::vector<const char*> bound;
            return Members([&](const std::string& key) {
                const char* field = nullptr;
                bool ok = true;
                HwJsonVisit(out, [&](const char* name, auto& value) {
                    if (field || key != name) return;
                    field = name;
                    ok = Into(value, depth + 1);
                });
                if (!field) {
                    J ignored;  // an unknown key: its value is read (and checked) and dropped
                    return this->Value(ignored, depth + 1);
                }
                // A repeated field: the document keeps only its last value, read over the defaults.
                for (const char* earlier : bound)
                    if (earlier == field) return false;
                bound.push_back(field);
                return ok;
            });
        } else {
            static_assert(sizeof(T) == 0, "no JSON binding for this type: declare it with HW_JSON_RECORD");
            return false;
        }
    }
};

template <class J, class T>
void WriteValue(J& j, const T& value, const JsonWriteOptions& options) {
    if constexpr (std::is_same_v<T, J>) {
        j = value;
    } else if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, nlohmann::json>) {
        j = J::parse(value.dump(-1, ' ', false, T::error_handler_t::replace), nullptr, false);
    } else if constexpr (std::is_same_v<T, bool>) {
        j = value;
    } else if constexpr (std::is_integral_v<T>) {
        j = value;
    } else if constexpr (std::is_same_v<T, float>) {
        j = ShortestDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        j = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        j = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            WriteValue(j, *value, options);
        } else {
            j = nullptr;
        }
    } else if constexpr (IsVector<T>::value) {
        j = J::array();
        for (const auto& element : value) {
            J item;
            WriteValue(item, static_cast<const typename T::value_type&>(element), options);
            j.push_back(std::move(item));
        }
    } else if constexpr (IsStringMap<T>::value) {
        j = J::object();
        for (const auto& [key, element] : value) WriteValue(j[key], element, options);
    } else if constexpr (Record<T>) {
        j = J::object();
        HwJsonVisit(value, [&](const char* name, const auto& field) {
            if constexpr (IsOptional<std::decay_t<decltype(field)>>::value) {
                if (options.omitNulls && !field) return;
            }
            WriteValue(j[name], field, options);
        });
    } else {
        static_assert(sizeof(T) == 0, "no JSON binding for this type: declare it with HW_JSON_RECORD");
    }
}

// For nlohmann's own get<T>() / assignment on a bound record.
template <class J, class T>
void ReadRoot(const J& j, T& out) {
    JsonReadContext ctx(nullptr);
    ReadValue(j, out, ctx);
    ctx.Flush("record");
}

}  // namespace json_detail

// Binds text straight into out when it is plainly valid and every value has its field's type (see
// TextBinder); false, with out untouched, when the text has to go the document's way instead.
template <class T>
bool BindTextDirectly(std::string_view text, T& out) {
    T bound = out;
    if (!json_detail::TextBinder<Json>::Bind(text, kMaxJsonDepth, bound)) return false;
    out = std::move(bound);
    return true;
}

// Binds a document into out (see the rules at the top). False when the document as a whole has the wrong
// type (out is then untouched). Wrong-typed fields go to warnings, or are logged in one line when warnings
// is null.
template <class T, class J, json_detail::EnableIfBasicJson<J> = 0>
bool FromJson(const J& json, T& out, std::vector<std::string>* warnings = nullptr) {
    JsonReadContext ctx(warnings);
    bool ok = json_detail::ReadValue(json, out, ctx);
    ctx.Flush("JSON");
    return ok;
}

// Parses and binds; false on a syntax error, a document nested too deep or of the wrong type (out is
// then untouched). source names the text in the log line about its depth.
template <class T>
bool TryParse(std::string_view text, T& out, std::vector<std::string>* warnings = nullptr,
              std::string_view source = {}) {
    if (BindTextDirectly(text, out)) return true;
    std::optional<Json> json = ParseJson(text, source);
    if (!json) return false;
    return FromJson(*json, out, warnings);
}

template <class T>
Json ToJson(const T& value, const JsonWriteOptions& options = {}) {
    Json json;
    json_detail::WriteValue(json, value, options);
    return json;
}

// Compact by default: {"v":2,"items":[{"index":0}]}.
template <class T>
std::string Dump(const T& value, const JsonWriteOptions& options = {}) {
    return DumpJson(ToJson(value, options), options.indent);
}

}  // namespace hw::platform

// --- record declaration ------------------------------------------------------------------------------

#define HW_JSON_DETAIL_PARENS ()
#define HW_JSON_DETAIL_EXPAND(...) \
    HW_JSON_DETAIL_EXPAND3(        \
        HW_JSON_DETAIL_EXPAND3(HW_JSON_DETAIL_EXPAND3(HW_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define HW_JSON_DETAIL_EXPAND3(...) \
    HW_JSON_DETAIL_EXPAND2(         \
        HW_JSON_DETAIL_EXPAND2(HW_JSON_DETAIL_EXPAND2(HW_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define HW_JSON_DETAIL_EXPAND2(...) \
    HW_JSON_DETAIL_EXPAND1(         \
        HW_JSON_DETAIL_EXPAND1(HW_JSON_DETAIL_EXPAND1(HW_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define HW_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define HW_JSON_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(HW_JSON_DETAIL_EXPAND(HW_JSON_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define HW_JSON_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(HW_JSON_DETAIL_FOR_EACH_AGAIN HW_JSON_DETAIL_PARENS(macro, __VA_ARGS__))
#define HW_JSON_DETAIL_FOR_EACH_AGAIN() HW_JSON_DETAIL_FOR_EACH_STEP
#define HW_JSON_DETAIL_FIELD(field) hwJsonVisit(#field, hwJsonValue.field);

// Binds the listed public fields of Type, in this order, under their own names. Use at namespace scope in
// Type's namespace. Also gives nlohmann's to_json/from_json, with the same rules.
#define HW_JSON_RECORD(Type, ...)                                                                         \
    template <class HwJsonVisitor>                                                                        \
    inline void HwJsonVisit(Type& hwJsonValue, HwJsonVisitor&& hwJsonVisit) {                             \
        (void)hwJsonValue;                                                                                \
        (void)hwJsonVisit;                                                                                \
        HW_JSON_DETAIL_FOR_EACH(HW_JSON_DETAIL_FIELD, __VA_ARGS__)                                        \
    }                                                                                                     \
    template <class HwJsonVisitor>                                                                        \
    inline void HwJsonVisit(const Type& hwJsonValue, HwJsonVisitor&& hwJsonVisit) {                       \
        (void)hwJsonValue;                                                                                \
        (void)hwJsonVisit;                                                                                \
        HW_JSON_DETAIL_FOR_EACH(HW_JSON_DETAIL_FIELD, __VA_ARGS__)                                        \
    }                                                                                                     \
    template <class HwBasicJson, ::hw::platform::json_detail::EnableIfBasicJson<HwBasicJson> = 0>         \
    inline void to_json(HwBasicJson& hwJson, const Type& hwJsonValue) {                                   \
        ::hw::platform::json_detail::WriteValue(hwJson, hwJsonValue, ::hw::platform::JsonWriteOptions{}); \
    }                                                                                                     \
    template <class HwBasicJson, ::hw::platform::json_detail::EnableIfBasicJson<HwBasicJson> = 0>         \
    inline void from_json(const HwBasicJson& hwJson, Type& hwJsonValue) {                                 \
        ::hw::platform::json_detail::ReadRoot(hwJson, hwJsonValue);                                       \
    }
