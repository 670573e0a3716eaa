/*
 * Gives the JSON binding its warning text, its nesting check and its text output. As a reader
 * descends, the context's path follows it, so a mismatch can be reported by place; flushing then
 * logs what was gathered. The nesting check scans raw characters, so it can run ahead of a parser.
 */
#include "platform/runtime/Json.h"

#include "platform/runtime/Log.h"

namespace hw::platform {

// Key "items", index 2, key "id" gives "items[2].id".
std::string JsonReadContext::PathText() const {
    std::string text;
    for (const Step& step : path_) {
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.key;
        }
    }
    return text.empty() ? std::string("(root)") : text;
}

void JsonReadContext::WrongType(const char* expected, const char* got) {
    // Counted whichever list takes the message.
    ++count_;
    std::string message = PathText() + ": expected " + expected + ", got " + got;
    (warnings_ ? *warnings_ : own_).push_back(std::move(message));
}

void JsonReadContext::Flush(std::string_view what) {
    if (warnings_ || own_.empty()) return;
    std::string line = "[Json] ";
    line += what;
    line += ": kept defaults for values of the wrong type: ";
    for (std::size_t i = 0; i < own_.size(); ++i) {
        if (i) line += "; ";
        line += own_[i];
    }
    Log::Warning(line);
    own_.clear();
}

bool JsonDepthWithinLimit(std::string_view text, std::string_view source) {
    // Brackets inside strings do not nest; in valid JSON a backslash escapes exactly the next character.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skipping the escaped character keeps \" from ending the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 64th open level passes; the 65th is refused.
            if (++depth > kMaxJsonDepth) {
                Log::Error("[Json] " + std::string(source.empty() ? "JSON text" : source) +
                           ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels; refused");
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers stop at zero; a negative depth would let later nesting exceed the
            // limit.
            --depth;
        }
    }
    return true;
}

std::string DumpJson(const Json& json, int indent) {
    // The false leaves non-ASCII characters unescaped.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hw::platform
