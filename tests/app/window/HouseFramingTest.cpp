#include <gtest/gtest.h>

#include <string>

#include "app/window/HouseFraming.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/UiDrawPass.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::app {
namespace {

using namespace hw::platform;

// The HUD on its 1080 x 1920 screen: pictures placed by their bottom-left corner.
class HouseFramingTest : public ::testing::Test {
  protected:
    HouseFramingTest() { Screen::Reset(); }
    ~HouseFramingTest() override {
        for (Canvas* canvas : {hud_, other_})
            if (canvas) GameObject::DestroyImmediate(&canvas->gameObject());
    }
    static void Picture(Canvas& canvas, const std::string& name, Rect r) {
        RectTransform& node = UiFactory::CreateNode(name, &canvas.transform());
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetAnchoredPosition({r.x, r.y});
        node.SetSizeDelta({r.width, r.height});
        node.gameObject().AddComponent<Image>();
    }
    const DrawList& Draw() {
        list_.Clear({1080, 1920}, Color::Black());
        UiDrawPass(looks_).Build(list_);
        return list_;
    }

    FrameLoop loop_;
    Looks looks_;
    DrawList list_;
    Canvas* hud_ = &UiFactory::CreateCanvas("GameScreen");
    Canvas* other_ = &UiFactory::CreateCanvas("Popups", 10);
};

// The free space runs from the lowest picture of the top row to the highest of the bottom row, across the
// screen: a side column between them and what other canvases draw leave it as it is.
TEST_F(HouseFramingTest, TheFreeSpaceLiesBetweenTheHudsRows) {
    Picture(*hud_, "Money", {40, 1760, 400, 120});
    Picture(*hud_, "Goal", {150, 1450, 440, 150});  // low in the top quarter: it bounds the row
    Picture(*hud_, "Go", {330, 140, 420, 200});
    Picture(*hud_, "Furniture", {40, 120, 180, 180});
    Picture(*hud_, "Work", {40, 700, 200, 200});  // a side column in the middle
    Picture(*other_, "Card", {0, 0, 1080, 1920});
    Rect space;
    ASSERT_TRUE(HouseFraming::FreeSpace(Draw(), space));
    EXPECT_EQ((Rect{0, 340, 1080, 1110}), space);
}

TEST_F(HouseFramingTest, ThereIsNoFreeSpaceUntilBothRowsAreDrawn) {
    Picture(*hud_, "Money", {40, 1760, 400, 120});
    Rect space;
    EXPECT_FALSE(HouseFraming::FreeSpace(Draw(), space));
    Picture(*hud_, "Go", {330, 140, 420, 200});
    EXPECT_TRUE(HouseFraming::FreeSpace(Draw(), space));
}

}  // namespace
}  // namespace hw::app
