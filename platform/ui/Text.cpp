#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Walks the visible characters: calls emit(begin, length) per code point outside tags, a sprite tag
// standing for one glyph (with no text of its own). Stops when emit returns false.
template <class F>
void ForEachGlyph(const std::string& s, bool rich, F emit) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (rich && s[i] == '<') {
            std::size_t close = s.find('>', i);
            if (close != std::string::npos) {
                bool sprite = s.compare(i, 7, "<sprite") == 0;
                i = close + 1;
                if (sprite && !emit(std::size_t{0}, std::size_t{0})) return;
                continue;
            }
        }
        std::size_t start = i++;
        while (i < s.size() && IsContinuationByte(s[i])) ++i;
        if (!emit(start, i - start)) return;
    }
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    CanvasRegistry::TextChanged(*this);
    changed_.Invoke();
    textChanged().Invoke(*this);
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    // The label's preferred size follows its font size, and layouts with it.
    RectTransform::LayoutChanged();
}

void Text::SetMaxVisibleCharacters(int count) {
    if (count == maxVisibleCharacters_) return;
    maxVisibleCharacters_ = count;
    CanvasRegistry::TextChanged(*this);
}

void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    CanvasRegistry::TextChanged(*this);
}

int Text::characterCount() const {
    int n = 0;
    ForEachGlyph(text_, richText_, [&n](std::size_t, std::size_t) {
        ++n;
        return true;
    });
    return n;
}

float Text::preferredWidth() const {
    // The widest line decides.
    int widest = 0, line = 0;
    ForEachGlyph(text_, richText_, [&](std::size_t start, std::size_t length) {
        if (length == 1 && text_[start] == '\n') {
            line = 0;
        } else {
            widest = std::max(widest, ++line);
        }
        return true;
    });
    return static_cast<float>(widest) * fontSize_ * 0.5f;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0;
    auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * fontSize_ * 1.2f;
}

std::string Text::VisibleText() const {
    std::string out;
    AppendVisibleText(out);
    return out;
}

void Text::AppendVisibleText(std::string& out) const {
    int left = maxVisibleCharacters_;
    ForEachGlyph(text_, richText_, [&](std::size_t start, std::size_t length) {
        if (left-- <= 0) return false;
        out.append(text_, start, length);
        return true;
    });
}

EngineEvent<Text&>& Text::textChanged() {
    static EngineEvent<Text&> event;
    return event;
}

}  // namespace hw::platform
