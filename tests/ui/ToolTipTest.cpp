/*
 * Tests the tooltip, the click detectors, and the locked look of a feature button that opens the
 * tooltip. Wrapping is checked as a pure function. The tooltip fixture builds one tooltip, a point
 * for it to follow and a frame loop; tests show it, let time run and read its text, arrows,
 * position and the count of end events. The locked-feature fixture extends that one with a game
 * screen holding the same tooltip and a fake catalogue that decides which text a tap shows. Order
 * matters there: the view is activated after its references are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/audio/SoundsManager.h"
#include "core/progression/ITrophyRoadFeatureCatalog.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/input/BackScreenClickDetector.h"
#include "ui/input/UIClickDetector.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/UIToolTipView.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using Direction = UIToolTipView::DirectionType;

// ---- word wrap

struct WrapCase {
    // Becomes part of the generated test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    std::string text;
    int lineLength;
    std::string wrapped;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolTipWrapTest : public ::testing::TestWithParam<WrapCase> {};

// The length is where the search for a blank starts, not a maximum: a line runs on to the end of
// the word it is in, and the blank found is replaced by the newline.
TEST_P(ToolTipWrapTest, BreaksAtTheFirstBlankAfterTheLineLength) {
    EXPECT_EQ(UIToolTipView::WrapText(GetParam().text, GetParam().lineLength), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToolTipWrapTest,
    ::testing::Values(
        // Blanks at 3, 7 and 11: the first at or after 5 breaks; the search goes on at 8 + 5 = 13.
        WrapCase{"OneBreakOfThree", "abc def ghi jkl", 5, "abc def\nghi jkl"},
        WrapCase{"NoLongerThanALine", "abc de", 6, "abc de"},
        WrapCase{"NoBlanks", "abcdefghijklmnop", 4, "abcdefghijklmnop"},
        WrapCase{"EveryLine", "aaaa bbbb cccc dddd", 4, "aaaa\nbbbb\ncccc\ndddd"},
        WrapCase{"Empty", "", 3, ""}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// ---- the tooltip

// A tooltip 180 wide with its four arrows, fading in and out.
class ToolTipTest : public ::testing::Test {
  protected:
    ToolTipTest() {
        RectTransform& canvas = *platform::UiFactory::CreateCanvas("Screen").rectTransform();
        RectTransform& node = UiBuilders::Node("ToolTip", canvas, {0, 0}, {180, 90});
        tooltip_ = &node.gameObject().AddComponent<UIToolTipView>();
        tooltip_->RectTransform = &node;
        auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
        auto& showable = node.gameObject().AddComponent<CanvasGroupShowable>();
        showable.canvasGroup = &group;
        tooltip_->showable = &showable;
        tooltip_->textTooltip = &UiBuilders::AddText(UiBuilders::Node("Text", node, {0, 0}, {160, 80}), 20);
        tooltip_->lineLength = 10;
        tooltip_->arrowDirectionDownImage = &Arrow(node, "Down", -10);
        tooltip_->arrowDirectionUpImage = &Arrow(node, "Up", 10);
        tooltip_->arrowDirectionLeftImage = &Arrow(node, "Left", 0);
        tooltip_->arrowDirectionRightImage = &Arrow(node, "Right", 0);
        node.gameObject().SetActive(false);
        point_ = &UiBuilders::Node("Point", canvas, {100, 200}, {0, 0});
        // Counts the end event on its own, because a tooltip can vanish without raising it.
        tooltip_->OnHideAfterShow().Add([this] { ++hiddenAfterShow_; });
    }

    // Each arrow starts at x = 7, a value no direction in the table sets, so a test can tell an
    // arrow that was left alone from one that was placed at 0.
    static Image& Arrow(RectTransform& parent, const char* name, float y) {
        return UiBuilders::AddImage(UiBuilders::Node(std::string("Arrow") + name, parent, {7, y}, {20, 20}),
                                    "arrow", false);
    }
    void Show(Direction direction, float duration = 1.0f, bool hideArrow = false) {
        tooltip_->ShowToolTip("a hint", point_, false, direction, nullptr, duration, hideArrow);
    }
    static float ArrowX(const Image& arrow) { return arrow.rectTransform()->anchoredPosition().x; }
    int ActiveArrows() const {
        int count = 0;
        for (Image* arrow : {tooltip_->arrowDirectionDownImage, tooltip_->arrowDirectionUpImage,
                             tooltip_->arrowDirectionLeftImage, tooltip_->arrowDirectionRightImage})
            count += arrow->gameObject().activeSelf() ? 1 : 0;
        return count;
    }

    // As the first member it outlives the other members of this fixture, and those of the fixtures
    // derived from it.
    platform::FrameLoop loop_;
    UIToolTipView* tooltip_ = nullptr;
    RectTransform* point_ = nullptr;
    int hiddenAfterShow_ = 0;
};

struct ArrowCase {
    const char* name;
    Direction direction;
    // The end of the arrow object's name after "Arrow", which shows that the right image was
    // chosen and not just some image.
    const char* arrow;
    platform::Vector2 pivot;
    float arrowX;  // NAN: left as it was
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

// ToolTipTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ToolTipArrowTest : public ToolTipTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ToolTipArrowTest, TheDirectionPlacesTheArrowAndThePivot) {
    const ArrowCase& c = GetParam();
    Show(c.direction);
    Image* arrow = tooltip_->ArrowFor(c.direction);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->gameObject().name(), std::string("Arrow") + c.arrow);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    EXPECT_EQ(ActiveArrows(), 1);
    EXPECT_EQ(arrow->color(), platform::Color::White());
    EXPECT_EQ(tooltip_->RectTransform->pivot().x, c.pivot.x);
    EXPECT_EQ(tooltip_->RectTransform->pivot().y, c.pivot.y);
    // NAN equals nothing, itself included, so isnan picks the case where the starting 7 must
    // survive.
    EXPECT_NEAR(ArrowX(*arrow), std::isnan(c.arrowX) ? 7.0f : c.arrowX, 1e-4f);
}

// Half the width of 180 is 90, so UpLeft and UpRight move the arrow to -90 and 90 and keep the
// pivot at 0.5. DownLeft and DownRight shift the pivot to 0.25 and 0.75 as well, with the arrow at
// -40 and 40. The cast 42 stands for a value outside the named directions and must fall back to
// the look of Down.
INSTANTIATE_TEST_SUITE_P(
    Directions, ToolTipArrowTest,
    ::testing::Values(ArrowCase{"Up", Direction::Up, "Up", {0.5f, 1}, 0},
                      ArrowCase{"Down", Direction::Down, "Down", {0.5f, 0}, 0},
                      ArrowCase{"Left", Direction::Left, "Left", {0, 0.5f}, NAN},
                      ArrowCase{"Right", Direction::Right, "Right", {1, 0.5f}, NAN},
                      ArrowCase{"DownLeft", Direction::DownLeft, "Down", {0.25f, 0}, -40},
                      ArrowCase{"DownRight", Direction::DownRight, "Down", {0.75f, 0}, 40},
                      ArrowCase{"UpLeft", Direction::UpLeft, "Up", {0.5f, 1}, -90},
                      ArrowCase{"UpRight", Direction::UpRight, "Up", {0.5f, 1}, 90},
                      ArrowCase{"AnyOtherValue", static_cast<Direction>(42), "Down", {0.5f, 0}, 0}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

// Both directions use the same image, so the -90 of the first show would remain if Up did not set
// x itself.
TEST_F(ToolTipTest, UpAfterUpLeftCentresTheArrowAgain) {
    Show(Direction::UpLeft);
    EXPECT_NEAR(ArrowX(*tooltip_->arrowDirectionUpImage), -90, 1e-4f);
    Show(Direction::Up);
    EXPECT_NEAR(ArrowX(*tooltip_->arrowDirectionUpImage), 0, 1e-4f);
}

TEST_F(ToolTipTest, ItStaysAtItsPointAndHidesItselfAfterTheShowTime) {
    tooltip_->ShowToolTip("press the big button now", point_, false, Direction::Down, nullptr, 1.0f, false);
    // The blanks are at 5, 9, 13 and 20. The search from 10 finds 13, and the next one starts at
    // 14 + 10 = 24, the end of the text, so the blank at 20 stays.
    EXPECT_EQ(tooltip_->textTooltip->text(), "press the big\nbutton now");
    EXPECT_TRUE(tooltip_->gameObject().activeSelf());
    // The point moves while the tooltip is up, so equal positions prove that it follows and was
    // not just placed once.
    point_->SetAnchoredPosition({-50, 300});
    loop_.RunFrames(2);
    EXPECT_EQ(tooltip_->transform().position(), point_->position());

    loop_.RunFor(0.9);
    EXPECT_TRUE(tooltip_->gameObject().activeSelf());
    EXPECT_EQ(hiddenAfterShow_, 0);
    loop_.RunFor(1.0);
    EXPECT_FALSE(tooltip_->gameObject().activeSelf());
    EXPECT_EQ(hiddenAfterShow_, 1);
    // The arrow faded out with it.
    EXPECT_LT(tooltip_->arrowDirectionDownImage->color().a, 1.0f);
}

TEST_F(ToolTipTest, ANewTooltipReplacesTheOneUpWithoutItsEndEvent) {
    Show(Direction::Down, 1.0f);
    loop_.RunFor(0.5);
    tooltip_->ShowToolTip("second", point_, false, Direction::Up, nullptr, 1.0f, false);
    // 1.2 seconds after the first show, whose time was 1.0, but only 0.7 into the second; an end
    // left over from the first would hide the new text now.
    loop_.RunFor(0.7);  // past the first one's end
    EXPECT_TRUE(tooltip_->gameObject().activeSelf());
    EXPECT_EQ(tooltip_->textTooltip->text(), "second");
    EXPECT_EQ(hiddenAfterShow_, 0);
    loop_.RunFor(1.0);
    EXPECT_EQ(hiddenAfterShow_, 1);
}

TEST_F(ToolTipTest, AHideFromOutsideRaisesNoEndEventAndStopsFollowing) {
    Show(Direction::Down, 1.0f);
    loop_.RunFor(0.3);
    tooltip_->Hide(true);
    // Taken after Hide and before the point moves, so any later following would show up as a
    // difference.
    const platform::Vector3 at = tooltip_->transform().position();
    point_->SetAnchoredPosition({300, -300});
    loop_.RunFor(2.0);
    EXPECT_EQ(hiddenAfterShow_, 0);
    EXPECT_FALSE(tooltip_->gameObject().activeSelf());
    EXPECT_EQ(tooltip_->transform().position(), at);
}

TEST_F(ToolTipTest, WithTheArrowHiddenNoArrowShowsOrFades) {
    Show(Direction::Down, 0.5f, true);
    EXPECT_EQ(ActiveArrows(), 0);
    loop_.RunFor(1.5);
    EXPECT_EQ(tooltip_->arrowDirectionDownImage->color().a, 1.0f);
    EXPECT_EQ(hiddenAfterShow_, 1);
}

TEST_F(ToolTipTest, ADestroyedPointLeavesTheTooltipWhereItWas) {
    Show(Direction::Down, 1.0f);
    loop_.RunFrames(1);
    const platform::Vector3 at = tooltip_->transform().position();
    // Once the frames below have run, point_ no longer refers to a live object; they give the
    // tooltip several chances to follow a point that is gone.
    GameObject::Destroy(&point_->gameObject());
    loop_.RunFrames(3);
    EXPECT_EQ(tooltip_->transform().position(), at);
}

TEST_F(ToolTipTest, AnEmptyLocalizedTextShowsNothing) {
    tooltip_->ShowToolTip(platform::LocalizedString(), point_, false, Direction::Down, nullptr, 1.0f, false);
    EXPECT_FALSE(tooltip_->gameObject().activeSelf());
}

// ---- click detectors

TEST(UIClickDetectorTest, ItFiresOnThePressWhileAvailable) {
    auto& detector = platform::UiFactory::CreateNode("Detector").gameObject().AddComponent<UIClickDetector>();
    int clicks = 0;
    detector.OnClick().Add([&] { ++clicks; });
    platform::PointerEventData press;
    detector.OnPointerDown(press);
    EXPECT_EQ(clicks, 1);
    // A press while unavailable is dropped, not kept for later: the count goes 1, 1, 2.
    detector.SetAvailable(false);
    detector.OnPointerDown(press);
    EXPECT_EQ(clicks, 1);
    detector.SetAvailable(true);
    detector.OnPointerDown(press);
    EXPECT_EQ(clicks, 2);
}

TEST(UIClickDetectorTest, RaycastActivityTogglesTheGraphicsHitTest) {
    RectTransform& node = platform::UiFactory::CreateNode("Detector");
    auto& detector = node.gameObject().AddComponent<UIClickDetector>();
    detector.image = &UiBuilders::AddImage(node, "back");
    detector.SetRaycastActivity(false);
    EXPECT_FALSE(detector.image->raycastTarget());
    detector.SetRaycastActivity(true);
    EXPECT_TRUE(detector.image->raycastTarget());
}

TEST(BackScreenClickDetectorTest, ShowAndHideTheBackdrop) {
    GameObject& backdrop = platform::UiFactory::CreateNode("BackScreen").gameObject();
    auto& back = backdrop.AddComponent<BackScreenClickDetector>();
    back.Construct();
    EXPECT_EQ(BackScreenClickDetector::Instance(), &back);
    back.Show();
    EXPECT_TRUE(backdrop.activeSelf());
    back.Hide();
    EXPECT_FALSE(backdrop.activeSelf());
    // No frame loop runs in this test, so the object is destroyed at once; the static instance
    // must be cleared with it, or later tests would see a dangling pointer.
    GameObject::DestroyImmediate(&backdrop);
    EXPECT_EQ(BackScreenClickDetector::Instance(), nullptr);
}

// ---- the locked look

class FakeFeatureCatalog final : public core::ITrophyRoadFeatureCatalog {
  public:
    // Registers the fake for the views to look up, and the destructor takes it back, so it is
    // published just as long as it lives.
    FakeFeatureCatalog() { Publish(this); }
    ~FakeFeatureCatalog() override { Withdraw(this); }
    // The object is published by address. A copy would never have called Publish, yet its
    // destructor would call Withdraw.
    FakeFeatureCatalog(const FakeFeatureCatalog&) = delete;
    FakeFeatureCatalog& operator=(const FakeFeatureCatalog&) = delete;
    bool IsFeatureInCurrentHouseRewards(core::TrophyRoadUnlockFeatureType feature) const override {
        return feature == inRewards;
    }
    platform::EngineEvent<>& OnRewardsCatalogChanged() override { return changed; }

    core::TrophyRoadUnlockFeatureType inRewards = core::TrophyRoadUnlockFeatureType::None;
    platform::EngineEvent<> changed;
};

// A feature button with its locked look, on a game screen with the tooltip of the test above.
class LockedFeatureViewTest : public ToolTipTest {
  protected:
    LockedFeatureViewTest() {
        // Set before the sounds manager's Setup, so that it meets fresh in-memory preferences and
        // not those of the machine.
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        sounds_ = &GameObject::Create("Sounds").AddComponent<core::SoundsManager>();
        sounds_->Setup();
        screens_ = &GameObject::Create("Screens").AddComponent<ScreenManager>();
        screens_->Construct();
        gameScreen_ = &platform::UiFactory::CreateNode("GameScreen").gameObject().AddComponent<GameScreen>();
        // Build gives the view no tooltip; a tap gets to this one through the game screen, which
        // is therefore put in the screen manager's list.
        gameScreen_->SetToolTipView(tooltip_);
        screens_->screens.push_back(gameScreen_);
    }
    ~LockedFeatureViewTest() override { platform::Preferences::SetCurrent(nullptr); }

    // Built inactive so that it wakes with its references set, as a scene's objects do.
    LockedFeatureView& Build(core::TrophyRoadUnlockFeatureType feature, int houseIndex) {
        RectTransform& root = platform::UiFactory::CreateNode("Feature", &gameScreen_->transform());
        root.gameObject().SetActive(false);
        group_ = &root.gameObject().AddComponent<platform::CanvasGroup>();
        RectTransform& label = UiBuilders::Node("Label", root, {0, 0}, {100, 40});
        RectTransform& lock = UiBuilders::Node("Lock", root, {0, 0}, {40, 40});
        RectTransform& overlay = UiBuilders::Node("Locked", root, {0, 0}, {100, 100});
        auto& view = root.gameObject().AddComponent<LockedFeatureView>();
        view.featureType = feature;
        // Counted from 0, while the text shown to the player counts from 1.
        view.unlockedHouseIndex = houseIndex;
        view.hideLabelWhenLocked = true;
        view.labelText = &UiBuilders::AddText(label, 20);
        view.iconLockedStatus = &lock.gameObject();
        view.buttonCanvasGroup = group_;
        view.lockedButton = &UiBuilders::AddButton(overlay, "locked");
        view.viewPoint = &UiBuilders::Node("Point", root, {0, 60}, {0, 0});
        view.unlockTrophyRoadTooltip = platform::LocalizedString("UITable", "locked_trophy_road");
        view.reachLocationTooltip = platform::LocalizedString("UITable", "locked_reach_house");
        root.gameObject().SetActive(true);
        return view;
    }

    core::SoundsManager* sounds_ = nullptr;
    ScreenManager* screens_ = nullptr;
    GameScreen* gameScreen_ = nullptr;
    platform::CanvasGroup* group_ = nullptr;
    // Members are built before the constructor body runs, so the catalogue is already published
    // when Build wakes a view.
    FakeFeatureCatalog catalog_;
};

TEST_F(LockedFeatureViewTest, LockedItIsHalfSeenAndATapShowsWhatOpensIt) {
    LockedFeatureView& view = Build(core::TrophyRoadUnlockFeatureType::Shop, 2);
    view.SetLocked();
    EXPECT_EQ(group_->alpha(), 0.5f);
    EXPECT_TRUE(view.iconLockedStatus->activeSelf());
    EXPECT_TRUE(view.lockedButton->gameObject().activeSelf());
    EXPECT_FALSE(view.labelText->gameObject().activeSelf());

    view.lockedButton->onClick().Invoke();
    EXPECT_TRUE(tooltip_->gameObject().activeSelf());
    EXPECT_EQ(tooltip_->textTooltip->text(),
              UIToolTipView::WrapText(view.TooltipText(), tooltip_->lineLength));
    // Not among this house's trophy-road rewards: the house that opens it, counted from 1.
    EXPECT_EQ(view.TooltipText(), view.reachLocationTooltip.GetLocalizedString({3}));

    view.SetUnlocked();
    EXPECT_EQ(group_->alpha(), 1.0f);
    EXPECT_FALSE(view.iconLockedStatus->activeSelf());
    EXPECT_FALSE(view.lockedButton->gameObject().activeSelf());
    EXPECT_TRUE(view.labelText->gameObject().activeSelf());
}

TEST_F(LockedFeatureViewTest, AFeatureOfThisHousesTrophyRoadNamesTheTrophyRoad) {
    catalog_.inRewards = core::TrophyRoadUnlockFeatureType::Shop;
    LockedFeatureView& view = Build(core::TrophyRoadUnlockFeatureType::Shop, 2);
    EXPECT_EQ(view.TooltipText(), view.unlockTrophyRoadTooltip.GetLocalizedString());
    // The catalogue moves on (another house's track): the text follows.
    catalog_.inRewards = core::TrophyRoadUnlockFeatureType::None;
    // The answer changes before the event is raised, so a listener that asks the catalogue during
    // the event gets the new one.
    catalog_.changed.Invoke();
    EXPECT_EQ(view.TooltipText(), view.reachLocationTooltip.GetLocalizedString({3}));
}

// Guards the tap handler: unlocking must not remove it for good, since a feature can be locked
// again on the same view.
TEST_F(LockedFeatureViewTest, LockedAgainAfterAnUnlockItStillAnswersTaps) {
    LockedFeatureView& view = Build(core::TrophyRoadUnlockFeatureType::Shop, 0);
    view.SetUnlocked();
    view.SetLocked();
    view.lockedButton->onClick().Invoke();
    EXPECT_TRUE(tooltip_->gameObject().activeSelf());
}

TEST_F(LockedFeatureViewTest, WithoutItsPointATapShowsNothing) {
    LockedFeatureView& view = Build(core::TrophyRoadUnlockFeatureType::Shop, 0);
    // The point is what the tooltip would be placed at, so without it the tap must end quietly
    // with the tooltip still hidden.
    view.viewPoint = nullptr;
    view.SetLocked();
    view.lockedButton->onClick().Invoke();
    EXPECT_FALSE(tooltip_->gameObject().activeSelf());
}

}  // namespace
}  // namespace hw::ui
