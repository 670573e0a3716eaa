#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

// A panel drawn behind the content of a popup view that has no picture of its own.
struct PopupPanelLook {
    std::vector<std::string> children{"View"};  // names of a popup root's children that get a panel
    Color color{0.96f, 0.93f, 0.87f, 1.0f};
    Color border{0.45f, 0.35f, 0.25f, 1.0f};
    float padding = 30.0f;  // canvas pixels around the view's rect
};

// How a label stays readable: a label whose colour contrasts less than minContrast with what lies under it
// is drawn in the dark or the light colour, whichever contrasts more.
struct TextLook {
    float minContrast = 3.0f;  // contrast ratio, 1 (none) to 21 (black on white)
    Color dark{0.13f, 0.13f, 0.13f, 1.0f};
    Color light{1.0f, 1.0f, 1.0f, 1.0f};
};

struct ControlLook {
    Color outline{0.0f, 0.0f, 0.0f, 0.45f};  // around the picture of a control
    float disabledAlpha = 0.45f;             // a control that cannot be pressed is drawn fainter
    Color sliderFill{0.36f, 0.75f, 0.92f, 1.0f};
};

// The placeholder looks of pictures that do not exist yet: a colour and an optional sign per sprite key
// (UI sprites and the world's placeholder keys), popup panels, readable labels and the font files. Kept as
// content so the looks are tuned without code; every value has a default, so a missing table still draws.
class Looks {
  public:
    // Reads a table; a file that cannot be read or parsed is refused and nothing changes. Entries of the
    // wrong shape are skipped with a logged warning and keep their previous value.
    bool Load(const std::filesystem::path& file, std::string& error);
    // The same from text (the file's contents).
    bool Parse(std::string_view text, std::string& error);

    // The table's colour for the key; an unlisted key gets a stable pastel colour of its own and the empty
    // key (an image without a sprite) the plain colour, so the image shows its own tint. A key of the
    // table with a '*' stands for every key it matches ("furniture/*-walnut"), the longest one that matches
    // winning, where no key of its own is listed.
    Color SpriteColor(std::string_view key) const;
    void SetSpriteColor(std::string key, Color color) { sprites_[std::move(key)] = color; }
    // A sign drawn on the sprite's placeholder ("+" on a plus button, "X" on a close button); empty
    // when it has none. A sign "@name" is the drawn icon of that name (for what the font has no letter
    // for: a lock, a ticket, a pet...).
    std::string_view Glyph(std::string_view key) const;
    // A drawn icon: convex polygons in a 10 by 10 box, origin at the bottom left. Null when unknown.
    using IconShape = std::vector<Vector2>;
    const std::vector<IconShape>* Icon(std::string_view name) const;

    const PopupPanelLook& popupPanel() const { return popupPanel_; }
    const TextLook& text() const { return text_; }
    const ControlLook& controls() const { return controls_; }
    // Font files to try in order.
    const std::vector<std::string>& fonts() const { return fonts_; }

    // "#RRGGBB" or "#RRGGBBAA".
    static bool ParseColor(std::string_view text, Color& out);

  private:
    std::map<std::string, Color, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> glyphs_;
    // The keys with a '*'.
    std::vector<std::pair<std::string, Color>> spritePatterns_;
    std::vector<std::pair<std::string, std::string>> glyphPatterns_;
    std::map<std::string, std::vector<IconShape>, std::less<>> icons_;
    Color noSprite_ = Color::White();
    PopupPanelLook popupPanel_;
    TextLook text_;
    ControlLook controls_;
    std::vector<std::string> fonts_{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
};

}  // namespace hw::platform
