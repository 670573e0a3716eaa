#pragma once

// The smart formatter of localized texts: "{0}" (an argument by index), "{name}" and "{person.name}"
// (selectors resolved on the current value by the selector sources), "{0:F2}" (a number format, as in
// TextFormat.h), "{count:choose(1|2):one|two|many}" (choice by the value's text, an extra last output is
// the default), nested formats in outputs and scopes ("{person:{name} ({age})}"), and "\{" "\}" "\|"
// "\:" "\\" escapes.

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/TextFormat.h"

namespace hw::platform {

class SmartValue;

// A "variables object": named values a format's selectors can read ("{name}", "{player.level}").
using SmartVariables = std::map<std::string, SmartValue, std::less<>>;

// One value of a smart format: empty, a scalar (number, text, bool, duration), an object (anything the
// selector sources understand; a SmartVariables map is understood by default) or a text computed when
// the format runs (a localized argument that follows the language).
class SmartValue {
  public:
    enum class Kind { Empty, Scalar, Object, Deferred };

    SmartValue() = default;
    template <class T>
    requires std::is_constructible_v<FormatArg, T&&> &&
        (!std::is_same_v<std::decay_t<T>, SmartValue>)SmartValue(T&& value)
        : kind_(Kind::Scalar), scalar_(std::forward<T>(value)) {}  // NOLINT
    SmartValue(SmartVariables variables);                          // NOLINT

    template <class T>
    static SmartValue Object(std::shared_ptr<T> object) {
        SmartValue v;
        v.kind_ = Kind::Object;
        v.object_ = std::shared_ptr<const T>(std::move(object));
        return v;
    }
    static SmartValue Deferred(std::function<std::string()> text);

    Kind GetKind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    const FormatArg* Scalar() const { return kind_ == Kind::Scalar ? &scalar_ : nullptr; }
    // The object when it was stored with exactly this type, else null.
    template <class T>
    const T* As() const {
        if (kind_ != Kind::Object) return nullptr;
        auto p = std::any_cast<std::shared_ptr<const T>>(&object_);
        return p ? p->get() : nullptr;
    }
    // The value's plain text: scalars in their invariant default text, deferred texts computed, empty
    // and objects as "".
    std::string ToText() const;

  private:
    Kind kind_ = Kind::Empty;
    FormatArg scalar_;
    std::any object_;
    std::function<std::string()> deferred_;
};

// Resolves one selector on the current value: the value the selector names, or nullopt when this source
// does not know it (the next source is asked).
using SmartSelectorSource =
    std::function<std::optional<SmartValue>(const SmartValue& current, std::string_view selector)>;

enum class SmartErrorAction {
    ThrowError,  // throw SmartFormatException
    Ignore,      // parse error: the faulty text stays as written; format error: the placeholder gives ""
};

class SmartFormatException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SmartFormatter {
  public:
    // Reads SmartVariables; errors throw until set otherwise.
    SmartFormatter();

    void SetParseErrorAction(SmartErrorAction action) { parseErrorAction_ = action; }
    void SetFormatErrorAction(SmartErrorAction action) { formatErrorAction_ = action; }
    SmartErrorAction ParseErrorAction() const { return parseErrorAction_; }
    SmartErrorAction FormatErrorAction() const { return formatErrorAction_; }

    // Sources are asked in order; index 0 is asked first.
    void InsertSource(std::size_t index, SmartSelectorSource source);
    void AddSource(SmartSelectorSource source);
    std::size_t SourceCount() const { return sources_.size(); }

    std::string Format(std::string_view format, const std::vector<SmartValue>& args) const;
    template <class... Args>
    std::string FormatWith(std::string_view format, Args&&... args) const {
        return Format(format, std::vector<SmartValue>{SmartValue(std::forward<Args>(args))...});
    }

  private:
    struct Scope;
    void Run(std::string_view format, const Scope& scope, std::string& out) const;
    bool Placeholder(std::string_view body, const Scope& scope, std::string& out) const;
    std::optional<SmartValue> Resolve(std::string_view selectors, const Scope& scope) const;
    std::optional<SmartValue> Select(const SmartValue& current, std::string_view selector) const;
    void ParseError(std::string_view text, std::string_view why, std::string& out) const;
    void FormatError(std::string_view why) const;

    std::vector<SmartSelectorSource> sources_;
    SmartErrorAction parseErrorAction_ = SmartErrorAction::ThrowError;
    SmartErrorAction formatErrorAction_ = SmartErrorAction::ThrowError;
};

}  // namespace hw::platform
