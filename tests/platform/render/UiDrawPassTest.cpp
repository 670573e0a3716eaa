/*
 * Builds small UI trees on a 1000 x 2000 screen, turns them into a DrawList with UiDrawPass and
 * checks the items that come out. The fixture's Draw empties the list and fills it again, after
 * which OpsOf picks out the items of one node by their source, so a test can look at their number,
 * order, shape and colour. Both work on the same list_, so a test that changes the scene has to
 * call Draw again, and pointers taken from the earlier list must not be used after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/render/Colors.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/UiDrawPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PopupMarker.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace hw::platform {
namespace {

using testing::UiTest;

// Opaque, so an alpha below 1 on an item drawn with it comes from a group or a control's state.
constexpr Color kRed{1, 0, 0, 1};

class UiDrawPassTest : public UiTest {
  protected:
    const DrawList& Draw() {
        list_.Clear({1000, 2000}, Color::Black());
        // A pass is made for each call, so no state kept in a pass can reach the next drawing;
        // only the scene and looks_ carry over.
        UiDrawPass(looks_).Build(list_);
        return list_;
    }
    // The items drawn for a node, in order.
    std::vector<const DrawOp*> OpsOf(const GameObject& obj) {
        // The pointers lead into list_ and hold only until the next Draw. Items that have no node
        // as their source, or another one, are left out, so index 0 is the first item of this node
        // and not of the frame.
        std::vector<const DrawOp*> found;
        for (const DrawOp& op : list_.ops())
            if (op.source == &obj) found.push_back(&op);
        return found;
    }
    Image& Colored(const std::string& name, Transform* parent, Rect r, Color color) {
        Image& image = ImageNode(name, parent, r);
        image.SetColor(color);
        return image;
    }

    Looks looks_;
    DrawList list_;
};

// One placement: the five values given to the RectTransform and the screen rectangle they must
// lead to. The name becomes the suffix of the test's name, so it has to be unique and made of
// letters and digits.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect drawn;  // on the 1000 x 2000 screen
};

class UiDrawPassAnchors : public UiDrawPassTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(UiDrawPassAnchors, DrawsTheImageWhereAnchorsAndPivotPlaceIt) {
    const AnchorCase& c = GetParam();
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    RectTransform& rt = UiFactory::CreateNode("Node", &canvas.transform());
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchored);
    rt.gameObject().AddComponent<Image>().SetColor(kRed);
    Draw();
    auto ops = OpsOf(rt.gameObject());
    ASSERT_EQ(1u, ops.size());
    EXPECT_EQ(DrawKind::Rect, ops[0]->kind);
    EXPECT_EQ(c.drawn, ops[0]->rect);
    // The description is the path from the canvas down to the node, which is how a drawn item can
    // be traced back to the scene.
    EXPECT_EQ("Hud/Node", DrawList::DescribeSource(*ops[0]));
}

// BottomBar: the anchors span the full 1000 px and sizeDelta takes off 40, giving 960; the pivot
// sits at x 500, so the left edge is 500 - 480 = 20, and y is the offset of 30. TopRightPivot: the
// corner (1000, 2000) moved by (-10, -20) is (990, 1980), and taking off the size gives (890,
// 1930).
INSTANTIATE_TEST_SUITE_P(
    Cases, UiDrawPassAnchors,
    ::testing::Values(
        AnchorCase{"Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        AnchorCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 1930, 100, 50}},
        AnchorCase{"BottomBar", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {-40, 120}, {20, 30, 960, 120}},
        AnchorCase{"Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 980, 1960}}),
    [](const auto& info) { return std::string(info.param.name); });

// A group's alpha over an image's own. When ops is 0 there is no item to look at, and drawnAlpha
// is not checked.
struct AlphaCase {
    const char* name;
    float groupAlpha;
    float imageAlpha;
    int ops;  // items drawn for the image
    float drawnAlpha;
};

class UiDrawPassAlpha : public UiDrawPassTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(UiDrawPassAlpha, GroupsMultiplyTheirAlphaDownAndInvisibleImagesDrawNothing) {
    const AlphaCase& c = GetParam();
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    RectTransform& group = Full("Group", &canvas.transform());
    group.gameObject().AddComponent<CanvasGroup>().SetAlpha(c.groupAlpha);
    Image& image = Colored("Image", &group, {0, 0, 100, 100}, kRed.WithAlpha(c.imageAlpha));
    Draw();
    auto ops = OpsOf(image.gameObject());
    ASSERT_EQ(static_cast<std::size_t>(c.ops), ops.size());
    // With no items expected, reading ops[0] would go past the end of an empty vector.
    if (c.ops) {
        EXPECT_FLOAT_EQ(c.drawnAlpha, ops[0]->color.a);
    }
}

// HalfGroup: 0.5 * 0.8 = 0.4. A zero on either side makes the product zero, and then the item is
// left out and not merely drawn clear.
INSTANTIATE_TEST_SUITE_P(Cases, UiDrawPassAlpha,
                         ::testing::Values(AlphaCase{"Opaque", 1, 1, 1, 1},
                                           AlphaCase{"HalfGroup", 0.5f, 0.8f, 1, 0.4f},
                                           AlphaCase{"HiddenGroup", 0, 1, 0, 0},
                                           AlphaCase{"ClearImage", 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiDrawPassTest, AMaskClipsItsSubtreeAndLiftsTheClipAfterIt) {
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    RectTransform& mask = Node("Mask", &canvas.transform(), {100, 100, 200, 200});
    mask.gameObject().AddComponent<RectMask2D>();
    Image& inside = Colored("Inside", &mask, {50, 50, 400, 400}, kRed);
    Image& after = Colored("After", &canvas.transform(), {0, 0, 10, 10}, kRed);
    Draw();
    const auto& ops = list_.ops();
    // Gives the index of the node's first item, or ops.size() when it has none, which the
    // assertion on i below relies on.
    auto at = [&](const GameObject& obj) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].source == &obj) return i;
        return ops.size();
    };
    std::size_t i = at(inside.gameObject()), j = at(after.gameObject());
    ASSERT_LT(i, ops.size());
    // The clip item is read at i - 1, so Inside must not be the first item of the list.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(DrawKind::Clip, ops[i - 1].kind);
    EXPECT_TRUE(ops[i - 1].clipOn);
    EXPECT_EQ((Rect{100, 100, 200, 200}), ops[i - 1].rect);
    // The item right before After must switch the clip off; otherwise After, which lies at the
    // screen's corner outside the mask, would be cut away.
    EXPECT_EQ(DrawKind::Clip, ops[j - 1].kind);
    EXPECT_FALSE(ops[j - 1].clipOn);
    // The clipped-away part is not shown: the colour there is the background.
    EXPECT_EQ(Color::Black(), list_.ColorAt({400, 400}));
    // Inside starts at 100 + 50 = 150 and runs to 550 on both axes, while the mask shows 100 to
    // 300. So (200, 200) is in both, and (400, 400) above is in the image but outside the mask.
    EXPECT_EQ(kRed, list_.ColorAt({200, 200}));
}

TEST_F(UiDrawPassTest, CanvasesDrawBySortingOrderAndChildrenOverTheirParents) {
    // The canvas with the higher sorting order is created first, so drawing in order of creation
    // would put the popup under the panel and fail.
    Canvas& top = UiFactory::CreateCanvas("Popups", 10);
    Canvas& bottom = UiFactory::CreateCanvas("Hud", 0);
    Image& popup = Colored("Popup", &top.transform(), {0, 0, 100, 100}, kRed);
    Image& panel = Colored("Panel", &bottom.transform(), {0, 0, 100, 100}, Color::White());
    Image& icon = Colored("Icon", &panel.transform(), {10, 10, 20, 20}, Color::Black());
    Draw();
    std::vector<const GameObject*> order;
    // Only filled rectangles are compared, so other kinds of items in the list do not disturb the
    // order.
    for (const DrawOp& op : list_.ops())
        if (op.kind == DrawKind::Rect) order.push_back(op.source);
    EXPECT_EQ((std::vector<const GameObject*>{&panel.gameObject(), &icon.gameObject(), &popup.gameObject()}),
              order);
}

// Neither label sets a colour. Both start from the same default, and what lies under each decides
// whether it is kept or replaced.
TEST_F(UiDrawPassTest, ALabelTakesAContrastingColourOverWhatLiesUnderIt) {
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    Image& light = Colored("Light", &canvas.transform(), {0, 0, 400, 100}, Color::White());
    Text& onLight = Node("Label", &light.transform(), {0, 0, 400, 100}).gameObject().AddComponent<Text>();
    onLight.SetText("Organic everything");
    Image& dark = Colored("Dark", &canvas.transform(), {0, 500, 400, 100}, {0.1f, 0.1f, 0.3f, 1});
    Text& onDark = Node("Label", &dark.transform(), {0, 0, 400, 100}).gameObject().AddComponent<Text>();
    onDark.SetText("Pasta again");
    Draw();
    auto first = OpsOf(onLight.gameObject()), second = OpsOf(onDark.gameObject());
    ASSERT_EQ(1u, first.size());
    ASSERT_EQ(1u, second.size());
    EXPECT_EQ("Organic everything", list_.TextOf(*first[0]));
    EXPECT_EQ(looks_.text().dark, first[0]->color);
    EXPECT_EQ(Color::White(), second[0]->color);  // already readable: kept
    // Checks the contrast itself besides the colour's identity, so a dark colour in Looks that
    // does not read on white fails here too.
    EXPECT_GE(Colors::ContrastRatio(first[0]->color, Color::White()), looks_.text().minContrast);
}

TEST_F(UiDrawPassTest, APopupViewWithoutAPictureGetsAPanelBehindItsContent) {
    Canvas& canvas = UiFactory::CreateCanvas("Popups", 10);
    RectTransform& popup = Full("MonologuePopup", &canvas.transform());
    popup.gameObject().AddComponent<PopupMarker>();
    // The half-clear picture belongs to the popup node. The view below has none of its own, which
    // is what calls for the panel.
    popup.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    RectTransform& view = Node("View", &popup, {100, 500, 800, 600});
    Text& line = Node("Text", &view, {0, 0, 800, 200}).gameObject().AddComponent<Text>();
    line.SetText("Boxes everywhere");
    Draw();
    auto panel = OpsOf(view.gameObject());
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(DrawKind::Rect, panel[0]->kind);
    float pad = looks_.popupPanel().padding;
    // The padding goes on all four sides: the origin moves out by one pad and the size grows by
    // two. A padding of 10 would give {90, 490, 820, 620}.
    EXPECT_EQ((Rect{100 - pad, 500 - pad, 800 + 2 * pad, 600 + 2 * pad}), panel[0]->rect);
    EXPECT_EQ(looks_.popupPanel().color, panel[0]->color);
    // The label is drawn after its panel, in a colour that reads on it.
    auto label = OpsOf(line.gameObject());
    ASSERT_EQ(1u, label.size());
    // Both pointers lead into the same list, whose items lie in drawing order, so the higher
    // address is the later item.
    EXPECT_GT(label[0], panel[0]);
    EXPECT_GE(Colors::ContrastRatio(label[0]->color, looks_.popupPanel().color), looks_.text().minContrast);
}

// A picture's sign is a letter of the font, or, for "@name", the icon's polygons in a square inside the
// picture, in the readable colour.
TEST_F(UiDrawPassTest, APictureShowsItsSignAsALetterOrAsADrawnIcon) {
    std::string error;
    // Three tables work together: a sprite's colour, the sign shown on it, and the polygons behind
    // a sign that starts with "@". The lock has two polygons, one of four points and one of three,
    // on a grid that reaches 10 each way.
    ASSERT_TRUE(looks_.Parse(R"({
        "sprites": {"hud/plus": "#FFFFFF", "hud/lock": "#FFFFFF"},
        "glyphs": {"hud/plus": "+", "hud/lock": "@lock"},
        "icons": {"lock": [[[0, 0], [10, 0], [10, 5], [0, 5]], [[2, 5], [8, 5], [5, 10]]]}
    })",
                             error))
        << error;
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    Image& plus = ImageNode("Plus", &canvas.transform(), {0, 0, 100, 100});
    plus.SetSprite("hud/plus");
    Image& lock = ImageNode("Lock", &canvas.transform(), {500, 500, 200, 100});
    lock.SetSprite("hud/lock");
    Draw();
    auto plusOps = OpsOf(plus.gameObject());
    // The picture's own rectangle comes first, then the letter.
    ASSERT_EQ(2u, plusOps.size());
    EXPECT_EQ(DrawKind::Text, plusOps[1]->kind);
    EXPECT_EQ("+", list_.TextOf(*plusOps[1]));
    auto lockOps = OpsOf(lock.gameObject());
    // One rectangle for the picture and one Quad item for each of the icon's two polygons.
    ASSERT_EQ(3u, lockOps.size());
    for (const DrawOp* shape : {lockOps[1], lockOps[2]}) {
        EXPECT_EQ(DrawKind::Quad, shape->kind);
        EXPECT_EQ(looks_.text().dark, shape->color) << "dark on the white picture";
    }
    // A 70-pixel square in the middle of the 200 by 100 picture.
    const Rect r = lock.rectTransform()->ScreenRect();
    // The margins are (200 - 70) / 2 = 65 and (100 - 70) / 2 = 15. The square's side follows the
    // shorter side of the picture and is 70 for a height of 100.
    const Vector2 corner{r.x + (r.width - 70) / 2, r.y + (r.height - 70) / 2};
    EXPECT_EQ(4, lockOps[1]->pointCount);
    EXPECT_EQ(corner, lockOps[1]->points[0]);
    EXPECT_EQ(3, lockOps[2]->pointCount);
    // Ten grid units cover 70 px, so one is 7 px and the triangle's tip at (5, 10) lands 35 px
    // across and 70 px up from the corner.
    EXPECT_EQ((corner + Vector2{35, 70}), lockOps[2]->points[2]);
}

TEST_F(UiDrawPassTest, AButtonIsOutlinedAndFaintWhileItCannotBePressed) {
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    Image& image = Colored("Go", &canvas.transform(), {0, 0, 200, 100}, kRed);
    Button& button = image.gameObject().AddComponent<Button>();
    Draw();
    auto ops = OpsOf(image.gameObject());
    ASSERT_EQ(5u, ops.size());  // the rect and four outline lines
    EXPECT_EQ(1.0f, ops[0]->color.a);
    EXPECT_EQ(DrawKind::Line, ops[1]->kind);
    button.SetInteractable(false);
    Draw();
    // The image is opaque, so its drawn alpha is the disabled factor alone.
    EXPECT_FLOAT_EQ(looks_.controls().disabledAlpha, OpsOf(image.gameObject())[0]->color.a);
}

TEST_F(UiDrawPassTest, AWorldSpaceLabelIsDrawnAtItsProjectedAnchorAndNotAtAllWhenCulled) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetTaggedMain(true);
    camera.transform().SetPosition({0, 0, -10});
    GameObject& button = GameObject::Create("BuyAreaGroundButton");
    button.transform().SetPosition({1, 0, 0});
    Canvas& canvas = UiFactory::CreateCanvas("Price", -10);
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    // The canvas hangs on the button, so moving the button moves the point that is projected for
    // the label.
    canvas.transform().SetParent(&button.transform(), false);
    RectTransform& icon = UiFactory::CreateNode("Icon", &canvas.transform());
    icon.SetSizeDelta({220, 90});
    icon.gameObject().AddComponent<Image>().SetColor(kRed);
    Draw();
    auto ops = OpsOf(icon.gameObject());
    ASSERT_EQ(1u, ops.size());
    // The expected place is taken from the camera itself, so the test does not depend on its field
    // of view or on the screen's size.
    Vector3 at = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(at.x, ops[0]->rect.center().x, 0.05f);
    EXPECT_NEAR(at.y, ops[0]->rect.center().y, 0.05f);
    // 50 units to the side at a depth of 10 is far outside the view. The label must then leave no
    // item at all, not one placed off the screen.
    button.transform().SetPosition({50, 0, 0});
    Draw();
    EXPECT_TRUE(OpsOf(icon.gameObject()).empty());
}

}  // namespace
}  // namespace hw::platform
