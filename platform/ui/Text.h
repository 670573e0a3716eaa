#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

// A text label. Sizes follow a glyph-count model (each visible character is half the font size wide,
// a line is 1.2 font sizes high); rich-text tags such as <color=#fff> or <sprite index=0> are markup,
// and a sprite tag counts as one glyph.
class Text : public Graphic {
  public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    int maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count);
    bool richText() const { return richText_; }
    void SetRichText(bool on);

    // Visible characters (UTF-8 code points outside tags).
    int characterCount() const;
    float preferredWidth() const;
    float preferredHeight() const;
    // The text without markup, as a reader sees it (up to maxVisibleCharacters).
    std::string VisibleText() const;
    // The same, appended to out (a drawing pass reuses one buffer for every label).
    void AppendVisibleText(std::string& out) const;
    // Whether the visible text holds part.
    bool Shows(std::string_view part) const;
    // The layout is always current here; kept for callers that force it before measuring.
    void ForceMeshUpdate() {}

    UiEvent<>& onTextChanged() { return changed_; }
    // Any label's text changed (after its own listeners).
    static EngineEvent<Text&>& textChanged();
    // The last change of this label's text or markup, on one clock for all labels (0 while it has none):
    // what can change its preferred size besides its font size (which moves RectTransform::LayoutVersion).
    // How much of it is revealed does not count: a label typing itself out leaves the layouts around it
    // as they are.
    std::uint64_t sizeChangedAt() const { return sizeChangedAt_; }
    static std::uint64_t SizeClock() { return sizeClock_; }

  private:
    // The text without markup and where each glyph of it ends, worked out when first asked after the
    // text or its markup changed: a label typing itself out shows a longer part of it every frame.
    struct Glyphs {
        bool known = false;
        std::string shown;
        std::vector<std::uint32_t> ends;  // a sprite ends where the glyph before it does
    };
    const Glyphs& Laid() const;
    std::size_t VisibleBytes() const;

    mutable Glyphs glyphs_;
    std::uint64_t sizeChangedAt_ = 0;
    static inline std::uint64_t sizeClock_ = 0;
    std::string text_;
    float fontSize_ = 36.0f;
    int maxVisibleCharacters_ = INT_MAX;
    bool richText_ = true;
    UiEvent<> changed_;
};

}  // namespace hw::platform
