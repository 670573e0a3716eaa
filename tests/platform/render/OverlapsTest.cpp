#include "platform/render/Overlaps.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::platform {
namespace {

// A work button with its label, a second label and an icon beside it, as the HUD builds them.
class OverlapsTest : public ::testing::Test {
  protected:
    OverlapsTest()
        : button_(GameObject::Create("WorkButton")),
          label_(GameObject::Create("Label", &button_.transform())),
          locked_(GameObject::Create("Locked", &button_.transform())),
          icon_(GameObject::Create("Icon", &button_.transform())) {
        list_.Clear({1000, 2000}, Color::Black());
        list_.AddRect({0, 0, 200, 200}, Color::White(), DrawSource::UiNode, &button_);
    }
    // Letters take 20 px a character and the font size in height.
    std::vector<Overlap> Find() const {
        return FindOverlaps(list_, [this](const DrawOp& op) {
            return Vector2{20.0f * static_cast<float>(list_.TextOf(op).size()), op.size};
        });
    }
    FrameLoop loop_;
    GameObject& button_;
    GameObject& label_;
    GameObject& locked_;
    GameObject& icon_;
    DrawList list_;
};

TEST_F(OverlapsTest, ALabelOnItsOwnButtonIsNoOverlap) {
    list_.AddText({0, 0, 200, 200}, "Work", 40, Color::Black(), DrawSource::UiNode, &label_);
    EXPECT_TRUE(Find().empty());
}

TEST_F(OverlapsTest, TwoLabelsWhoseLettersMeetAreFound) {
    list_.AddText({0, 100, 200, 60}, "Find a job", 40, Color::Black(), DrawSource::UiNode, &label_);
    list_.AddText({0, 80, 200, 60}, "Locked", 40, Color::Black(), DrawSource::UiNode, &locked_);
    const std::vector<Overlap> found = Find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text->source, &label_);
    EXPECT_EQ(found[0].other->source, &locked_);
}

TEST_F(OverlapsTest, AButtonsOwnLabelOnAnIconUnderTheButtonIsFound) {
    list_.AddText({0, 100, 200, 60}, "Clothes", 40, Color::Black(), DrawSource::UiNode, &button_);
    list_.AddRect({60, 90, 80, 80}, Color::White(), DrawSource::UiNode, &icon_);
    EXPECT_EQ(Find().size(), 1u);
}

TEST_F(OverlapsTest, ALabelHiddenWholeUnderALaterPanelIsNotSeen) {
    list_.AddText({0, 100, 200, 60}, "Find a job", 40, Color::Black(), DrawSource::UiNode, &label_);
    list_.AddRect({0, 60, 200, 120}, Color::White(), DrawSource::UiNode, &locked_);
    list_.AddText({0, 80, 200, 60}, "Locked", 40, Color::Black(), DrawSource::UiNode, &locked_);
    EXPECT_TRUE(Find().empty());
}

// Two people's name tags over the house count as well; a tag and its own person's box do not.
TEST_F(OverlapsTest, TwoWorldLabelsThatMeetAreFound) {
    GameObject& ann = GameObject::Create("Ann");
    GameObject& ben = GameObject::Create("Ben");
    list_.AddRect({300, 300, 100, 60}, Color::White(), DrawSource::WorldObject, &ann);
    list_.AddText({300, 300, 100, 40}, "Ann", 30, Color::Black(), DrawSource::WorldObject, &ann);
    EXPECT_TRUE(Find().empty());
    list_.AddText({320, 310, 100, 40}, "Ben", 30, Color::Black(), DrawSource::WorldObject, &ben);
    const std::vector<Overlap> found = Find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text->source, &ann);
    EXPECT_EQ(found[0].other->source, &ben);
}

// A name tag on the focus arrow (a marker of the world) is found; on a floor or a piece of furniture (a
// world box that marks nothing) it is not.
TEST_F(OverlapsTest, AWorldLabelOnAMarkerOfTheWorldIsFound) {
    GameObject& ann = GameObject::Create("Ann");
    GameObject& floor = GameObject::Create("Floor");
    GameObject& arrow = GameObject::Create("FocusArrow");
    const Vector2 under[] = {{310, 290}, {390, 290}, {390, 350}, {310, 350}};
    list_.AddQuad(under, Color::White(), DrawSource::WorldObject, &floor);
    list_.AddText({300, 300, 100, 40}, "Ann", 30, Color::Black(), DrawSource::WorldObject, &ann);
    EXPECT_TRUE(Find().empty());
    const std::size_t first = list_.ops().size();
    const Vector2 head[] = {{340, 310}, {360, 310}, {360, 330}, {340, 330}};
    list_.AddQuad(head, Color{0.2f, 0.8f, 0.4f, 1}, DrawSource::WorldObject, &arrow);
    list_.MarkFrom(first);
    const std::vector<Overlap> found = Find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text->source, &ann);
    EXPECT_EQ(found[0].other->source, &arrow);
}

TEST_F(OverlapsTest, BoxesThatMeetWhereNoLettersAreAreNoOverlap) {
    // Two wide boxes sharing a strip, each with a short word in its middle.
    list_.AddText({0, 100, 600, 100}, "Work", 20, Color::Black(), DrawSource::UiNode, &label_);
    list_.AddText({0, 20, 600, 100}, "Job", 20, Color::Black(), DrawSource::UiNode, &locked_);
    EXPECT_TRUE(Find().empty());
}

TEST_F(OverlapsTest, ALabelOnASiblingIconIsFoundAndAFaintOrClippedOneIsNot) {
    list_.AddText({0, 0, 200, 60}, "Clothes", 40, Color::Black(), DrawSource::UiNode, &label_);
    list_.AddRect({60, 10, 80, 80}, Color::White(), DrawSource::UiNode, &icon_);
    EXPECT_EQ(Find().size(), 1u);

    list_.Clear({1000, 2000}, Color::Black());
    list_.AddText({0, 0, 200, 60}, "Clothes", 40, Color::Black(), DrawSource::UiNode, &label_);
    list_.AddRect({60, 10, 80, 80}, Color::White().WithAlpha(0.01f), DrawSource::UiNode, &icon_);
    list_.PushClip({0, 500, 200, 200});
    list_.AddRect({60, 10, 80, 80}, Color::White(), DrawSource::UiNode, &icon_);
    list_.PopClip();
    EXPECT_TRUE(Find().empty());
}

// A column's panel spans the buttons laid on it: their labels sit on it as on their own button. A small
// picture of the column beside a button (its count badge) is still an icon a label must not cover.
TEST_F(OverlapsTest, ALabelOnAPanelSpanningItsContainerIsNoOverlapButOnABadgeBesideItIs) {
    Canvas& canvas = UiFactory::CreateCanvas("Hud");
    auto node = [&](const char* name, Transform& parent, Rect r) -> RectTransform& {
        RectTransform& rt = UiFactory::CreateNode(name, &parent);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        return rt;
    };
    RectTransform& column = node("Column", canvas.transform(), {800, 1000, 150, 200});
    RectTransform& panel = node("Background", column, {0, 0, 150, 200});
    RectTransform& list = node("Viewport", column, {0, 50, 150, 150});
    RectTransform& entry = node("Entry", list, {10, 10, 130, 130});
    RectTransform& caption = node("Label", entry, {0, 0, 130, 40});
    RectTransform& badge = node("Badge", column, {100, 30, 50, 50});
    list_.AddRect(panel.ScreenRect(), Color::White(), DrawSource::UiNode, &panel.gameObject());
    list_.AddText(caption.ScreenRect(), "Jobs", 24, Color::Black(), DrawSource::UiNode, &caption.gameObject());
    EXPECT_TRUE(Find().empty());
    list_.AddRect(badge.ScreenRect(), Color::White(), DrawSource::UiNode, &badge.gameObject());
    const std::vector<Overlap> found = Find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].other->source, &badge.gameObject());
}

}  // namespace
}  // namespace hw::platform
