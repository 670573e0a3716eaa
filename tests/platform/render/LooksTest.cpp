/*
 * Parses a JSON table of colours, signs, icons and panel settings and checks what a Looks object
 * answers afterwards. Entries are judged one at a time: a refused one leaves its default and logs
 * a warning, while Parse still succeeds. Only text that is not a JSON object, or a file that
 * cannot be read, fails as a whole. Lookups that find no entry fall back to a generated colour or
 * an empty sign.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Looks.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

TEST(Looks, ReadsTheTableAndKeepsDefaultsForEntriesOfTheWrongShape) {
    ScopedLogCapture capture;
    Looks looks;
    std::string error;
    ASSERT_TRUE(looks.Parse(R"({
        "sprites": {"hud/go_button": "#3FAE5A", "hud/broken": "green", "hud/short": "#12345"},
        "noSprite": "#FFFFFF80",
        "popupPanel": {"children": ["View", "Card"], "padding": -5},
        "text": {"minContrast": 40, "dark": "#101010"},
        "fonts": ["a.ttf", 3]
    })",
                            error))
        << error;
    // Six digits give an opaque colour.
    EXPECT_EQ((Color{0x3F / 255.0f, 0xAE / 255.0f, 0x5A / 255.0f, 1}), looks.SpriteColor("hud/go_button"));
    // The last two of eight digits are the opacity: 0x80 is 128.
    EXPECT_FLOAT_EQ(128 / 255.0f, looks.SpriteColor("").a);
    EXPECT_EQ((std::vector<std::string>{"View", "Card"}), looks.popupPanel().children);
    // Compared with a fresh struct, so the test holds when the default changes. The valid
    // "children" beside the refused padding is kept.
    EXPECT_FLOAT_EQ(PopupPanelLook{}.padding, looks.popupPanel().padding);
    EXPECT_FLOAT_EQ(TextLook{}.minContrast, looks.text().minContrast);
    EXPECT_FLOAT_EQ(0x10 / 255.0f, looks.text().dark.r);
    // One element that is not a string refuses the whole list, "a.ttf" included.
    EXPECT_EQ(Looks{}.fonts(), looks.fonts());
    // Each refused entry is named in one warning.
    EXPECT_EQ(5, capture.Sink().Count(LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("sprites.hud/broken"));
}

// A sign "@name" stands for a drawn icon; an icon whose polygons are not 3 to 8 points inside the 10 by 10
// box is refused whole, with a warning.
TEST(Looks, ReadsDrawnIconsAndRefusesOnesOfTheWrongShape) {
    ScopedLogCapture capture;
    Looks looks;
    std::string error;
    ASSERT_TRUE(looks.Parse(R"({
        "glyphs": {"hud/lock": "@lock"},
        "icons": {
            "lock": [[[1, 0], [9, 0], [9, 5], [1, 5]], [[3, 5], [7, 5], [5, 9]]],
            "line": [[[1, 1], [2, 2]]],
            "outside": [[[0, 0], [11, 0], [5, 5]]],
            "words": "a lock"
        }
    })",
                            error))
        << error;
    // Glyph returns the sign with its '@'; Icon takes the name without it.
    EXPECT_EQ("@lock", looks.Glyph("hud/lock"));
    const auto* lock = looks.Icon("lock");
    ASSERT_NE(lock, nullptr);
    ASSERT_EQ(2u, lock->size());
    // An icon is a list of polygons, so this is the third point of the second one.
    EXPECT_EQ((Vector2{5, 9}), (*lock)[1][2]);
    // "line" has only two points, "outside" reaches x = 11, and "words" is not a list.
    for (const char* refused : {"line", "outside", "words"}) {
        EXPECT_EQ(nullptr, looks.Icon(refused)) << refused;
        EXPECT_TRUE(capture.Contains(std::string("icons.") + refused)) << refused;
    }
}

// A key with a '*' stands for the keys it matches, the longest that matches winning; a key of its own wins
// over them.
TEST(Looks, AKeyWithAStarStandsForEveryKeyItMatches) {
    Looks looks;
    std::string error;
    ASSERT_TRUE(looks.Parse(R"({
        "sprites": {"furniture/*-walnut": "#804000", "furniture/h0-bed-walnut": "#000000"},
        "glyphs": {"furniture/*-bed-*": "@bed", "furniture/*-sofa-*": "@sofa", "furniture/*": "?"}
    })",
                            error))
        << error;
    // The star also spans hyphens, here "h1-chair-wood".
    EXPECT_EQ((Color{0x80 / 255.0f, 0x40 / 255.0f, 0, 1}),
              looks.SpriteColor("furniture/h1-chair-wood-walnut"));
    EXPECT_EQ(Color::Black(), looks.SpriteColor("furniture/h0-bed-walnut"));
    // No pattern ends in "natural", so the colour is the same as with an empty table.
    EXPECT_EQ(Looks{}.SpriteColor("furniture/h0-bed-natural"), looks.SpriteColor("furniture/h0-bed-natural"));
    EXPECT_EQ("@bed", looks.Glyph("furniture/h0-bed-classic-gold"));
    EXPECT_EQ("@sofa", looks.Glyph("furniture/h0-sofa-corner-gold"));
    EXPECT_EQ("?", looks.Glyph("furniture/h0-tv-flat-gold"));
    // Contains "bed-", yet a pattern has to match the whole key, and this one does not begin with
    // "furniture/".
    EXPECT_EQ("", looks.Glyph("hud/bed-"));
    EXPECT_EQ("", looks.Glyph(""));
}

TEST(Looks, AnUnlistedSpriteHasAStableColourOfItsOwn) {
    Looks looks;
    Color a = looks.SpriteColor("hud/plus"), b = looks.SpriteColor("hud/badge");
    // A second, separate Looks gives the same colour, so it does not depend on the object or on
    // earlier lookups.
    EXPECT_EQ(a, Looks{}.SpriteColor("hud/plus"));
    EXPECT_FALSE(a == b);
    EXPECT_EQ(1.0f, a.a);
}

TEST(Looks, RefusesAFileThatIsNotAJsonObjectAndChangesNothing) {
    Looks looks;
    // Set beforehand so that the last check can tell a table left alone from one that was reset.
    looks.SetSpriteColor("hud/go_button", Color::Black());
    std::string error;
    EXPECT_FALSE(looks.Parse("[1, 2]", error));
    EXPECT_FALSE(looks.Parse("{\"sprites\": ", error));
    // A load that fails puts the path into the error.
    EXPECT_FALSE(looks.Load("/nonexistent/looks.json", error));
    EXPECT_NE(std::string::npos, error.find("/nonexistent/looks.json"));
    EXPECT_EQ(Color::Black(), looks.SpriteColor("hud/go_button"));
}

}  // namespace
}  // namespace hw::platform
