/*
 * Fills a draw list with rectangles, texts and quads that name the object they were drawn for,
 * then asks the list what became of that object. Items count in the order they were added: later
 * ones can cover earlier ones. Find judges an object by the centre of its box, FindCut by the
 * corners of its items, and ColorAt blends the items at one point.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

class DrawListTest : public ::testing::Test {
  protected:
    // The label is a child of the button, while the popup is unrelated to both. Several tests rest
    // on this, since a child's items do not hide its parent. The screen is 1000 wide and 2000
    // high.
    DrawListTest()
        : button_(GameObject::Create("Button")),
          label_(GameObject::Create("Label", &button_.transform())),
          other_(GameObject::Create("Popup")) {
        list_.Clear({1000, 2000}, Color::Black());
    }
    // Members are initialised in the order declared here: label_ needs button_'s transform and so
    // must stay below it.
    FrameLoop loop_;
    GameObject& button_;
    GameObject& label_;
    GameObject& other_;
    DrawList list_;
};

// The opacities of 0.6 and 0.2 lie on either side of the limit from which an item counts as hiding
// what is below.
struct CoverCase {
    const char* name;
    Rect over;    // a later item of another source
    float alpha;  // its opacity
    bool covered;
};

class DrawListCover : public DrawListTest, public ::testing::WithParamInterface<CoverCase> {};

// The button spans 100 to 300 by 100 to 200, so its centre is (200, 150). OverTheCentre spans 150
// to 250 by 120 to 180 and holds that point. The label lies there too but never counts as the
// cover, as the uncovered cases show.
TEST_P(DrawListCover, ASourceIsHiddenOnlyByALaterOpaqueItemOverItsCentre) {
    const CoverCase& c = GetParam();
    list_.AddRect({100, 100, 200, 100}, Color::White(), DrawSource::UiNode, &button_);
    list_.AddText({100, 100, 200, 100}, "GO!", 40, Color::Black(), DrawSource::UiNode, &label_);
    list_.AddRect(c.over, Color::Black().WithAlpha(c.alpha), DrawSource::UiNode, &other_);
    DrawList::Visibility v = list_.Find(button_, true);
    ASSERT_TRUE(v.drawn);
    EXPECT_TRUE(v.onScreen);
    EXPECT_EQ((Vector2{200, 150}), v.center);
    EXPECT_EQ(c.covered, v.cover != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawListCover,
                         ::testing::Values(CoverCase{"Elsewhere", {500, 500, 100, 100}, 1, false},
                                           CoverCase{"OverTheCentre", {150, 120, 100, 60}, 1, true},
                                           CoverCase{"Dimmer", {0, 0, 1000, 2000}, 0.6f, true},
                                           CoverCase{"FaintVeil", {0, 0, 1000, 2000}, 0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, AnObjectIsNotHiddenByItsOwnLabelWhichCountsInItsBoxOnlyWhenAsked) {
    list_.AddRect({100, 100, 100, 100}, Color::White(), DrawSource::WorldObject, &button_);
    list_.AddRect({0, 120, 400, 60}, Color::White(), DrawSource::UiNode, &label_);
    // Without children the box is the button's own, with its centre at (150, 150). The label lies
    // over that point and is still not reported as a cover.
    DrawList::Visibility alone = list_.Find(button_, false);
    EXPECT_EQ((Vector2{150, 150}), alone.center);
    EXPECT_EQ(nullptr, alone.cover);
    // With children the box grows to 0 to 400 by 100 to 200, which moves the centre to (200, 150).
    EXPECT_EQ((Vector2{200, 150}), list_.Find(button_, true).center);
}

TEST_F(DrawListTest, AClipHidesWhatLiesOutsideIt) {
    // The clip in force when an item is added decides what is left of it; popping it before the
    // query does not bring the item back.
    list_.PushClip({0, 0, 100, 100});
    list_.AddRect({500, 500, 100, 100}, Color::White(), DrawSource::UiNode, &button_);
    list_.PopClip();
    DrawList::Visibility v = list_.Find(button_, false);
    EXPECT_FALSE(v.drawn);
    EXPECT_EQ(Color::Black(), list_.ColorAt({550, 550}));
}

TEST_F(DrawListTest, ASourceOffTheScreenIsDrawnButNotOnScreen) {
    // Starts at x = 1500 on a screen 1000 wide. An item past the edge still counts as drawn,
    // unlike one that is clipped away.
    list_.AddRect({1500, 100, 200, 100}, Color::White(), DrawSource::WorldObject, &button_);
    DrawList::Visibility v = list_.Find(button_, false);
    EXPECT_TRUE(v.drawn);
    EXPECT_FALSE(v.onScreen);
    EXPECT_FALSE(list_.Find(other_, false).drawn);
}

// A world object is drawn whole while every corner of its own items is on the screen and under no
// opaque picture of a UI node drawn later: a label, a see-through panel, a world object over it or an
// interface drawn before it leave it whole.
TEST_F(DrawListTest, AWorldObjectIsCutWhereACornerLeavesTheScreenOrAPanelCoversIt) {
    struct Case {
        const char* name;
        Vector2 at;   // where the object's diamond stands
        Rect over;    // a later panel of a UI node
        float alpha;  // its opacity
        bool cut;
        bool covered;  // cut by the panel rather than by the screen's edge
    };
    // At (500, 500) the diamond's left corner is (400, 500). The column spans 0 to 420 by 400 to
    // 600 and covers it. At x = 950 the right corner is at 1050, past the edge at 1000, so the
    // object is cut with no cover to name.
    for (const Case& c : {Case{"Clear", {500, 500}, {0, 0, 100, 100}, 1, false, false},
                          Case{"UnderAColumn", {500, 500}, {0, 400, 420, 200}, 1, true, true},
                          Case{"UnderSeeThrough", {500, 500}, {0, 400, 420, 200}, 0.3f, false, false},
                          Case{"PastTheEdge", {950, 500}, {0, 0, 100, 100}, 1, true, false}}) {
        SCOPED_TRACE(c.name);
        // Empties the list so that the panels of the case before do not count.
        list_.Clear({1000, 2000}, Color::Black());
        // Holds the left corner (400, 500) as well, but was added before the diamond and so lies
        // under it.
        list_.AddRect({300, 400, 150, 200}, Color::White(), DrawSource::UiNode, &other_);  // drawn before
        const Vector2 diamond[] = {
            {c.at.x - 100, c.at.y}, {c.at.x, c.at.y - 50}, {c.at.x + 100, c.at.y}, {c.at.x, c.at.y + 50}};
        list_.AddQuad(diamond, Color::White(), DrawSource::WorldObject, &button_);
        list_.AddQuad(diamond, Color::White(), DrawSource::WorldObject, &label_);
        // Text of another object right over the left corner, which must not count as a cover.
        list_.AddText({c.at.x - 100, c.at.y - 20, 40, 40}, "Sam", 30, Color::White(), DrawSource::UiNode,
                      &other_);
        list_.AddRect(c.over, Color::Black().WithAlpha(c.alpha), DrawSource::UiNode, &other_);
        const DrawList::Cut cut = list_.FindCut(button_);
        EXPECT_TRUE(cut.drawn);
        EXPECT_EQ(c.cut, cut.cut);
        EXPECT_EQ(c.covered, cut.cover != nullptr);
    }
    // An object with no items in the list is not drawn.
    EXPECT_FALSE(list_.FindCut(GameObject::Create("Nothing")).drawn);
}

TEST_F(DrawListTest, TheColourAtAPointBlendsTheItemsOverTheBackground) {
    list_.AddRect({0, 0, 100, 100}, Color::White(), DrawSource::None, nullptr);
    Vector2 triangle[3] = {{0, 0}, {100, 0}, {0, 100}};
    list_.AddQuad(triangle, Color{0, 0, 1, 0.5f}, DrawSource::None, nullptr);
    // Half-opaque blue over white: red is 0 * 0.5 + 1 * 0.5 = 0.5, and blue stays 1.
    Color inside = list_.ColorAt({10, 10});
    EXPECT_FLOAT_EQ(0.5f, inside.r);
    EXPECT_FLOAT_EQ(1.0f, inside.b);
    // The long edge is the line x + y = 100; (90, 90) adds up to 180 and lies outside, though
    // within the triangle's bounding box.
    EXPECT_EQ(Color::White(), list_.ColorAt({90, 90}));     // past the triangle's long edge
    // The second argument limits the blend to that many items from the start of the list.
    EXPECT_EQ(Color::White(), list_.ColorAt({10, 10}, 1));  // before the triangle
}

}  // namespace
}  // namespace hw::platform
