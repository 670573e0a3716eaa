/*
 * Builds one scene with a world object, a HUD, a masked window, a world-space price and a popup,
 * then draws it three times into the same DrawList. The first draw runs uncounted so that the
 * list, the pass and the projector can grow their storage; they are declared outside the frame
 * lambda and so carry that storage into the two counted draws. Comparing item counts afterwards
 * shows that the quiet frames still drew the same amount.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/UiDrawPass.h"
#include "platform/render/WorldProjector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PopupMarker.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/AllocationCounter.h"

namespace hw::platform {
namespace {

using testing::UiTest;

// A frame like the game's: the world through the camera, a HUD with labels, a masked panel, a label over
// a world object and a popup with its panel. Once the storage has grown, drawing it again allocates
// nothing.
TEST_F(UiTest, DrawingTheSameFrameAgainAllocatesNothing) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetTaggedMain(true);
    camera.transform().SetPosition({0, 10, -10});
    camera.transform().SetRotation(Quaternion::Euler(45, 0, 0));
    GameObject& floor = GameObject::Create("Floor");
    BoxCollider& box = floor.AddComponent<BoxCollider>();
    box.SetSize({6, 0.1f, 5});

    Canvas& hud = UiFactory::CreateCanvas("GameScreen");
    Image& money = ImageNode("Money", &hud.transform(), {40, 1800, 400, 110});
    money.SetSprite("hud/counter_back");
    // The text is too long to sit inside a std::string object, so a copy of it made while drawing
    // would show up as an allocation.
    Node("Label", &money.transform(), {0, 0, 400, 110})
        .gameObject()
        .AddComponent<Text>()
        .SetText("$1500 and a label longer than the short-string buffer");
    RectTransform& window = Node("DateWindow", &hud.transform(), {300, 300, 360, 90});
    window.gameObject().AddComponent<RectMask2D>();
    // The panel spans y -100 to -10 and the window 0 to 90, so the two do not meet and the panel
    // lies outside the mask.
    ImageNode("DatePanel", &window, {0, -100, 360, 90});

    GameObject& anchor = GameObject::Create("BuyAreaGroundButton");
    Canvas& price = UiFactory::CreateCanvas("Price", -10);
    price.SetRenderMode(Canvas::RenderMode::WorldSpace);
    price.transform().SetParent(&anchor.transform(), false);
    UiFactory::CreateNode("Cost", &price.transform()).gameObject().AddComponent<Text>().SetText("150");

    Canvas& popups = UiFactory::CreateCanvas("Popups", 10);
    RectTransform& popup = Full("MonologuePopup", &popups.transform());
    popup.gameObject().AddComponent<PopupMarker>();
    popup.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.9f);
    RectTransform& view = Node("View", &popup, {100, 600, 800, 600});
    Node("Text", &view, {0, 0, 800, 200})
        .gameObject()
        .AddComponent<Text>()
        .SetText("Sam wakes up in the new house. Boxes everywhere, and the smell of fresh paint.");

    Looks looks;
    UiDrawPass pass(looks);
    WorldProjector projector;
    DrawList list;
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this lambda,
    // not the test.
    auto frame = [&] {
        // Without the clear the items of each frame would pile up, and the count compared at the
        // end would grow.
        list.Clear({1000, 2000}, camera.backgroundColor());
        ASSERT_TRUE(projector.Begin());
        projector.AddBox(list, box, looks.SpriteColor("world/floor_closed"), &floor);
        projector.AddLabel(list, {0, 2, 0}, "Sam", 34, 200, Color::White(), &floor);
        pass.Build(list);
    };
    frame();
    std::size_t items = list.ops().size();
    long allocations = 0;
    {
        // The scope closes before the expectations run, so that what they allocate is not counted.
        hw::testing::AllocationCounter::Scope counting;
        frame();
        frame();
        allocations = hw::testing::AllocationCounter::count;
    }
    EXPECT_EQ(0, allocations);
    EXPECT_EQ(items, list.ops().size());
    // Guards against an empty frame, which would allocate nothing and pass without testing
    // anything.
    EXPECT_GT(items, 8u);
}

}  // namespace
}  // namespace hw::platform
