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
    EXPECT_EQ((Color{0x3F / 255.0f, 0xAE / 255.0f, 0x5A / 255.0f, 1}), looks.SpriteColor("hud/go_button"));
    EXPECT_FLOAT_EQ(128 / 255.0f, looks.SpriteColor("").a);
    EXPECT_EQ((std::vector<std::string>{"View", "Card"}), looks.popupPanel().children);
    EXPECT_FLOAT_EQ(PopupPanelLook{}.padding, looks.popupPanel().padding);
    EXPECT_FLOAT_EQ(TextLook{}.minContrast, looks.text().minContrast);
    EXPECT_FLOAT_EQ(0x10 / 255.0f, looks.text().dark.r);
    EXPECT_EQ(Looks{}.fonts(), looks.fonts());
    // Each refused entry is named in one warning.
    EXPECT_EQ(5, capture.Sink().Count(LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("sprites.hud/broken"));
}

TEST(Looks, AnUnlistedSpriteHasAStableColourOfItsOwn) {
    Looks looks;
    Color a = looks.SpriteColor("hud/plus"), b = looks.SpriteColor("hud/badge");
    EXPECT_EQ(a, Looks{}.SpriteColor("hud/plus"));
    EXPECT_FALSE(a == b);
    EXPECT_EQ(1.0f, a.a);
}

TEST(Looks, RefusesAFileThatIsNotAJsonObjectAndChangesNothing) {
    Looks looks;
    looks.SetSpriteColor("hud/go_button", Color::Black());
    std::string error;
    EXPECT_FALSE(looks.Parse("[1, 2]", error));
    EXPECT_FALSE(looks.Parse("{\"sprites\": ", error));
    EXPECT_FALSE(looks.Load("/nonexistent/looks.json", error));
    EXPECT_NE(std::string::npos, error.find("/nonexistent/looks.json"));
    EXPECT_EQ(Color::Black(), looks.SpriteColor("hud/go_button"));
}

}  // namespace
}  // namespace hw::platform
