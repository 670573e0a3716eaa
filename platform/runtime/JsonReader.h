#pragma once
// A quick reader for well-formed JSON text. Starting the game reads a few hundred kilobytes of content,
// and the general parser's lexer spends most of the boot's parsing time handling one character at a
// time. This reader builds the same document (the same value kinds, numbers, strings and key order) and
// declines anything it does not accept as plainly valid: a syntax error, invalid UTF-8, a number out of
// range, a byte-order mark, nesting past the limit. Its callers then parse with the general parser, which
// gives the description of the fault, so every error stays exactly as it was.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/runtime/Utf8.h"

namespace hw::platform {

template <class J>
class JsonReader {
  public:
    // The document, or nullopt when the text is not plainly valid JSON nesting at most maxDepth levels.
    static std::optional<J> Read(std::string_view text, int maxDepth) {
        JsonReader reader(text, maxDepth);
        J out;
        reader.SkipSpace();
        if (!reader.Value(out, 0)) return std::nullopt;
        reader.SkipSpace();
        if (reader.pos_ != reader.text_.size()) return std::nullopt;
        return out;
    }

  protected:
    // The pieces below also serve the binder that reads text straight into records (Json.h).
    JsonReader(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }

    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool Value(J& out, int depth) {
        if (AtEnd()) return false;
        switch (Peek()) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                return Number(out);
        }
    }

    bool Object(J& out, int depth) {
        if (depth > maxDepth_) return false;
        ++pos_;  // '{'
        out = J::object();
        SkipSpace();
        if (!AtEnd() && Peek() == '}') {
            ++pos_;
            return true;
        }
        std::string key;
        while (true) {
            if (AtEnd() || Peek() != '"') return false;
            key.clear();
            if (!String(key)) return false;
            SkipSpace();
            if (AtEnd() || Peek() != ':') return false;
            ++pos_;
            SkipSpace();
            // As the general parser does: a repeated key keeps its first place and takes the last value.
            if (!Value(out[key], depth)) return false;
            SkipSpace();
            if (AtEnd()) return false;
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') return false;
            ++pos_;
            SkipSpace();
        }
    }

    bool Array(J& out, int depth) {
        if (depth > maxDepth_) return false;
        ++pos_;  // '['
        out = J::array();
        auto& items = out.template get_ref<typename J::array_t&>();
        SkipSpace();
        if (!AtEnd() && Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (AtEnd()) return false;
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') return false;
            ++pos_;
            SkipSpace();
        }
    }

    // The string starting at the opening quote, unescaped, into out.
    bool String(std::string& out) {
        ++pos_;  // '"'
        while (true) {
            const std::size_t start = pos_;
            while (!AtEnd()) {
                const auto c = static_cast<unsigned char>(Peek());
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            out.append(text_.data() + start, pos_ - start);
            if (AtEnd()) return false;
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!Utf8Sequence(out)) return false;
                continue;
            }
            if (!Escape(out)) return false;
        }
    }

    // One well-formed UTF-8 sequence (no overlong form, no surrogate, nothing past U+10FFFF), copied.
    bool Utf8Sequence(std::string& out) {
        const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text_[pos_ + i]); };
        const unsigned char lead = byte(0);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (text_.size() - pos_ < length) return false;
        if (byte(1) < low || byte(1) > high) return false;
        for (std::size_t i = 2; i < length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
        out.append(text_.data() + pos_, length);
        pos_ += length;
        return true;
    }

    bool Hex4(unsigned& out) {
        if (text_.size() - pos_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool Escape(std::string& out) {
        ++pos_;  // '\\'
        if (AtEnd()) return false;
        const char c = text_[pos_++];
        switch (c) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        unsigned code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate first
        if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned second = 0;
            if (!Literal("\\u") || !Hex4(second) || second < 0xDC00 || second > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
        }
        Utf8::Append(out, static_cast<char32_t>(code));
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? — an integer as signed (negative) or unsigned,
    // a float, or an integer too large for its type as a float, as the general parser reads them.
    bool Number(J& out) {
        const std::size_t start = pos_;
        const bool negative = Peek() == '-';
        if (negative) ++pos_;
        if (AtEnd() || !IsDigit(Peek())) return false;
        if (Peek() == '0') {
            ++pos_;
        } else {
            while (!AtEnd() && IsDigit(Peek())) ++pos_;
        }
        bool isFloat = false;
        if (!AtEnd() && Peek() == '.') {
            isFloat = true;
            ++pos_;
            if (AtEnd() || !IsDigit(Peek())) return false;
            while (!AtEnd() && IsDigit(Peek())) ++pos_;
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            isFloat = true;
            ++pos_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++pos_;
            if (AtEnd() || !IsDigit(Peek())) return false;
            while (!AtEnd() && IsDigit(Peek())) ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (!isFloat) {
            if (negative) {
                std::int64_t value = 0;
                auto [ptr, ec] = std::from_chars(first, last, value);
                if (ec == std::errc() && ptr == last) {
                    out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                auto [ptr, ec] = std::from_chars(first, last, value);
                if (ec == std::errc() && ptr == last) {
                    out = value;
                    return true;
                }
            }
        }
        double value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last) return false;
        out = value;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int maxDepth_;
};

}  // namespace hw::platform
