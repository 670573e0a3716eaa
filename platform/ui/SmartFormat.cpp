/*
 * Expands a format string in a left-to-right scan: Run copies text, undoes escapes and hands each
 * balanced brace pair to Placeholder, which resolves the selectors and writes the value through a
 * choice, a nested format or a plain format. Choices and nested formats call Run again with a new
 * Scope linked to the outer one, so inner selectors can fall back outwards. Scopes hold plain
 * pointers and live only as long as the call that made them. Syntax faults go to ParseError and
 * value faults to FormatError, which throw or carry on as set.
 */
#include "platform/ui/SmartFormat.h"

namespace hw::platform {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Characters that a backslash makes literal; before any other character Run keeps the backslash as
// text.
bool Escapable(char c) {
    return c == '{' || c == '}' || c == '\\' || c == '|' || c == ':' || c == '(' || c == ')';
}

// Index of the '}' closing the '{' at `open`, skipping escapes and nested braces; npos when unclosed.
std::size_t MatchBrace(std::string_view text, std::size_t open) {
    // For "{a:{b}}" from index 0 the depth goes 1, 2, 1, 0, which gives index 6.
    int depth = 0;
    for (std::size_t k = open; k < text.size(); ++k) {
        char c = text[k];
        if (c == '\\' && k + 1 < text.size()) {
            ++k;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return k;
        }
    }
    return npos;
}

// Index of the first `separator` outside braces and escapes, from `from`; npos when none.
std::size_t FindTopLevel(std::string_view text, char separator, std::size_t from = 0) {
    int depth = 0;
    for (std::size_t k = from; k < text.size(); ++k) {
        char c = text[k];
        if (c == '\\' && k + 1 < text.size()) {
            ++k;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == separator && depth == 0) {
            return k;
        }
    }
    return npos;
}

// Gives at least one part and keeps empty ones: "one||{a|b}" split at '|' yields "one", "" and
// "{a|b}".
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = FindTopLevel(text, separator, start);
        if (at == npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool HasUnescapedBrace(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size())
            ++k;
        else if (text[k] == '{')
            return true;
    }
    return false;
}

// Accepts dot-separated runs of ASCII letters, digits and underscores. An empty text is valid and
// means the current value, while "a..b" and "a." are refused.
bool ValidSelectors(std::string_view selectors) {
    if (selectors.empty()) return true;
    bool segmentEmpty = true;
    for (char c : selectors) {
        if (c == '.') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
            continue;
        }
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
        segmentEmpty = false;
    }
    return !segmentEmpty;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

const SmartValue& EmptyValue() {
    // Static, so the top scope can point at it when a format has no arguments.
    static const SmartValue empty;
    return empty;
}

}  // namespace

// ---- SmartValue ----

SmartValue::SmartValue(SmartVariables variables)
    : kind_(Kind::Object),
      object_(std::shared_ptr<const SmartVariables>(std::make_shared<SmartVariables>(std::move(variables)))) {
}

SmartValue SmartValue::Deferred(std::function<std::string()> text) {
    SmartValue v;
    v.kind_ = Kind::Deferred;
    v.deferred_ = std::move(text);
    return v;
}

std::string SmartValue::ToText() const {
    switch (kind_) {
        case Kind::Scalar:
            return FormatList("{0}", {scalar_});
        case Kind::Deferred:
            // Calling an empty std::function would throw, so it reads as no text.
            return deferred_ ? deferred_() : std::string();
        case Kind::Empty:
        case Kind::Object:
            break;
    }
    return {};
}

// ---- SmartFormatter ----

struct SmartFormatter::Scope {
    // The arguments of the whole format, passed unchanged to nested scopes so that an index keeps
    // its meaning.
    const std::vector<SmartValue>* args;
    const SmartValue* current;
    // Null at the top, which ends the outward search in Resolve.
    const Scope* parent;
};

SmartFormatter::SmartFormatter() {
    sources_.push_back([](const SmartValue& current, std::string_view selector) -> std::optional<SmartValue> {
        const SmartVariables* variables = current.As<SmartVariables>();
        if (!variables) return std::nullopt;
        auto it = variables->find(selector);
        if (it == variables->end()) return std::nullopt;
        return it->second;
    });
}

void SmartFormatter::InsertSource(std::size_t index, SmartSelectorSource source) {
    // An empty source is dropped, because Select calls each source without a check.
    if (!source) return;
    if (index > sources_.size()) index = sources_.size();
    sources_.insert(sources_.begin() + static_cast<std::ptrdiff_t>(index), std::move(source));
}

void SmartFormatter::AddSource(SmartSelectorSource source) {
    InsertSource(sources_.size(), std::move(source));
}

std::string SmartFormatter::Format(std::string_view format, const std::vector<SmartValue>& args) const {
    std::string out;
    // The first argument starts as the current value, so "{name}" reads argument 0 without an
    // index.
    Scope top{&args, args.empty() ? &EmptyValue() : &args.front(), nullptr};
    Run(format, top, out);
    return out;
}

void SmartFormatter::ParseError(std::string_view text, std::string_view why, std::string& out) const {
    if (parseErrorAction_ == SmartErrorAction::ThrowError)
        throw SmartFormatException("Smart format parse error: " + std::string(why) + " at \"" +
                                   std::string(text) + "\"");
    out += text;
}

// Returns when errors are ignored, so a caller has to leave its placeholder by itself afterwards.
void SmartFormatter::FormatError(std::string_view why) const {
    if (formatErrorAction_ == SmartErrorAction::ThrowError)
        throw SmartFormatException("Smart format error: " + std::string(why));
}

void SmartFormatter::Run(std::string_view format, const Scope& scope, std::string& out) const {
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '\\' && i + 1 < format.size() && Escapable(format[i + 1])) {
            out += format[i + 1];
            i += 2;
        } else if (c == '{') {
            std::size_t close = MatchBrace(format, i);
            if (close == npos) {
                // Only the brace is consumed and the rest is still formatted: with errors ignored
                // and argument 5, "{a {0}" gives "{a 5".
                ParseError(format.substr(i, 1), "unclosed placeholder", out);
                ++i;
                continue;
            }
            std::string_view whole = format.substr(i, close - i + 1);
            if (!Placeholder(whole.substr(1, whole.size() - 2), scope, out))
                ParseError(whole, "bad placeholder", out);
            i = close + 1;
        } else if (c == '}') {
            ParseError(format.substr(i, 1), "unopened brace", out);
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
}

// Takes the text between the braces. False means bad syntax, found before anything is written, and
// makes Run report the whole placeholder; a value fault is reported here and returns true.
bool SmartFormatter::Placeholder(std::string_view body, const Scope& scope, std::string& out) const {
    std::size_t colon = body.find(':');
    std::string_view selectors = body.substr(0, colon);
    if (!ValidSelectors(selectors)) return false;
    const bool hasFormat = colon != npos;
    std::string_view formatSpec = hasFormat ? body.substr(colon + 1) : std::string_view();

    // Check the formatter's syntax before evaluating, so a broken one is a parse error whatever the value.
    std::vector<std::string_view> choices;
    std::vector<std::string_view> outputs;
    const bool choose = formatSpec.starts_with("choose");
    if (choose) {
        std::size_t close = formatSpec.find(')');
        if (formatSpec.size() < 7 || formatSpec[6] != '(' || close == npos || close + 1 >= formatSpec.size() ||
            formatSpec[close + 1] != ':')
            return false;
        // In "choose(1|2):one|two|many" close is 10, so the choices are the 3 characters from 7
        // and the outputs start at 12.
        choices = SplitTopLevel(formatSpec.substr(7, close - 7), '|');
        outputs = SplitTopLevel(formatSpec.substr(close + 2), '|');
    }

    std::optional<SmartValue> value = Resolve(selectors, scope);
    if (!value) {
        FormatError("no value for \"{" + std::string(selectors) + "}\"");
        return true;
    }
    if (!hasFormat) {
        out += value->ToText();
        return true;
    }
    // Points into the local value, which has to stay alive and unchanged until the nested Run
    // returns.
    Scope inner{scope.args, &*value, &scope};
    if (choose) {
        if (outputs.size() != choices.size() && outputs.size() != choices.size() + 1) {
            FormatError("choices and outputs do not match in \"" + std::string(formatSpec) + "\"");
            return true;
        }
        // An empty value has the text "", so it is matched as "null" to let a format name a choice
        // for it.
        std::string text = value->IsEmpty() ? std::string("null") : value->ToText();
        // With choices 1|2 and outputs one|two|many, the text "5" matches nothing and leaves pick
        // at 2, "many".
        std::size_t pick = outputs.size() - 1;  // the default, when there is one
        bool found = false;
        for (std::size_t k = 0; k < choices.size(); ++k) {
            if (choices[k] == text) {
                pick = k;
                found = true;
                break;
            }
        }
        // Equal counts mean there is no default output to fall back on.
        if (!found && outputs.size() == choices.size()) {
            FormatError("no choice for \"" + text + "\"");
            return true;
        }
        // The chosen output is a format too, with the value as its current one, so "{}" inside it
        // prints the value.
        Run(outputs[pick], inner, out);
        return true;
    }
    if (HasUnescapedBrace(formatSpec)) {
        // A nested format: its selectors read the value first, then the outer scopes.
        Run(formatSpec, inner, out);
        return true;
    }
    // A scalar is passed with its own type so that a number format can apply to it; anything else
    // is formatted as text.
    FormatArg arg = value->Scalar() ? *value->Scalar() : FormatArg(value->ToText());
    std::string text;
    std::string one = "{0:";
    one += formatSpec;
    one += '}';
    // The result goes to a separate string, so a failed format adds nothing to the output.
    if (!TryFormat(one, {arg}, text)) {
        FormatError("bad format \"" + std::string(formatSpec) + "\"");
        return true;
    }
    out += text;
    return true;
}

std::optional<SmartValue> SmartFormatter::Resolve(std::string_view selectors, const Scope& scope) const {
    if (selectors.empty()) return *scope.current;
    std::size_t dot = selectors.find('.');
    std::string_view first = selectors.substr(0, dot);
    std::optional<SmartValue> value;
    if (AllDigits(first)) {
        // An index always names an argument of the whole format, at any depth.
        std::size_t index = 0;
        for (char c : first) {
            index = index * 10 + static_cast<std::size_t>(c - '0');
            // Stopping once the index passes the count keeps a long run of digits from
            // overflowing. An index equal to the count gets through and is refused after the loop.
            if (index > scope.args->size()) return std::nullopt;
        }
        if (index >= scope.args->size()) return std::nullopt;
        value = (*scope.args)[index];
    } else {
        // The nearest scope that knows the name wins. Only this first selector falls back
        // outwards; those after a dot have to be found on the value before them.
        for (const Scope* s = &scope; s && !value; s = s->parent) value = Select(*s->current, first);
        if (!value) return std::nullopt;
    }
    while (dot != npos) {
        std::size_t next = selectors.find('.', dot + 1);
        // For "a.b.c" the dots at 1 and 3 take "b", then "c", whose length is npos because no dot
        // follows.
        value = Select(*value, selectors.substr(dot + 1, next == npos ? npos : next - dot - 1));
        if (!value) return std::nullopt;
        dot = next;
    }
    return value;
}

std::optional<SmartValue> SmartFormatter::Select(const SmartValue& current, std::string_view selector) const {
    // The first source with an answer ends the search, so an earlier source can override a later
    // one.
    for (const SmartSelectorSource& source : sources_) {
        std::optional<SmartValue> value = source(current, selector);
        if (value) return value;
    }
    return std::nullopt;
}

}  // namespace hw::platform
