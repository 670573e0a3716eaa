/*
 * Stores a label's string and works out its glyph layout lazily. Changing the text or its markup
 * drops the cached layout, stamps the shared size clock and tells CanvasRegistry; the next call
 * that measures or reads the label rebuilds the layout through Laid(). What is visible is a byte
 * prefix of the cached markup-free string, so revealing more characters needs no new parse.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9, the second byte of "é", masks to 0x80.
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
            // A '<' with no '>' after it falls through and counts as an ordinary character, so
            // "a<b" has three glyphs.
            if (close != std::string::npos) {
                bool sprite = s.compare(i, 7, "<sprite") == 0;
                i = close + 1;
                // A sprite reports an empty range: Laid() then appends no bytes but still records
                // an end, so the sprite is counted.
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

Text::Text() {
    SetRaycastTarget(false);
    CanvasRegistry::AddLabel(*this);
}

Text::~Text() {
    CanvasRegistry::RemoveLabel(*this);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The cache must be dropped before the registry and the listeners are told, since any of them
    // may measure the label or read its visible text.
    glyphs_.known = false;
    sizeChangedAt_ = ++sizeClock_;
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
    // The glyph cache and the size stamp stay as they are: only the length of the visible prefix
    // changes.
    maxVisibleCharacters_ = count;
    CanvasRegistry::TextChanged(*this);
}

void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    glyphs_.known = false;
    sizeChangedAt_ = ++sizeClock_;
    CanvasRegistry::TextChanged(*this);
}

const Text::Glyphs& Text::Laid() const {
    if (glyphs_.known) return glyphs_;
    glyphs_.shown.clear();
    glyphs_.ends.clear();
    ForEachGlyph(text_, richText_, [this](std::size_t start, std::size_t length) {
        glyphs_.shown.append(text_, start, length);
        glyphs_.ends.push_back(static_cast<std::uint32_t>(glyphs_.shown.size()));
        return true;
    });
    glyphs_.known = true;
    return glyphs_;
}

// Turns the glyph limit into a byte count. For "añb" the ends are 1, 3, 4, so a limit of 2 gives 3
// bytes and never cuts a character in half.
std::size_t Text::VisibleBytes() const {
    const Glyphs& g = Laid();
    // Must come before the cast below, where a negative limit would wrap to a huge unsigned value
    // and show everything.
    if (maxVisibleCharacters_ <= 0) return 0;
    const auto shown = std::min(g.ends.size(), static_cast<std::size_t>(maxVisibleCharacters_));
    return shown == 0 ? 0 : g.ends[shown - 1];
}

int Text::characterCount() const {
    return static_cast<int>(Laid().ends.size());
}

float Text::preferredWidth() const {
    // The widest line decides.
    const Glyphs& g = Laid();
    int widest = 0, line = 0;
    for (std::size_t i = 0, start = 0; i < g.ends.size(); start = g.ends[i++]) {
        // The length test also guards the index: a sprite at the end of the text has length 0 and
        // start equal to shown.size(). "ab\ncde" counts 2, resets, then counts 3, so at size 36
        // the width is 3 * 36 * 0.5 = 54.
        if (g.ends[i] - start == 1 && g.shown[start] == '\n') {
            line = 0;
        } else {
            widest = std::max(widest, ++line);
        }
    }
    return static_cast<float>(widest) * fontSize_ * 0.5f;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0;
    auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * fontSize_ * 1.2f;
}

std::string Text::VisibleText() const {
    return Laid().shown.substr(0, VisibleBytes());
}

void Text::AppendVisibleText(std::string& out) const {
    out.append(Laid().shown, 0, VisibleBytes());
}

bool Text::Shows(std::string_view part) const {
    // Searches a view, so nothing is copied; a match has to lie wholly within the revealed bytes.
    return std::string_view(Laid().shown).substr(0, VisibleBytes()).find(part) != std::string_view::npos;
}

EngineEvent<Text&>& Text::textChanged() {
    static EngineEvent<Text&> event;
    return event;
}

}  // namespace hw::platform
