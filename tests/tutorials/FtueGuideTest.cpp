/*
 * Points the tutorial hand or the focus window at a real HUD button through FtueGuide and checks
 * when the guide's callback runs. The fixture builds the tutorial views under one root and a HUD
 * canvas with two buttons, which the guide finds by path, such as "Hud/Go". A wait ends by a
 * press, a met condition, a missing target or a timeout, and each of these is expected to call
 * back once; Cancel ends it with no callback. Time moves only when a test runs the frame loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"
#include "tutorials/ftue/FtueGuide.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/UiBuilders.h"

namespace hw::tutorials {
namespace {

using platform::GameObject;

// The hands and the focus window of the game, and one HUD canvas with a button.
class FtueGuideTest : public ::testing::Test {
  protected:
    FtueGuideTest()
        : root_(GameObject::Create("Root")),
          hands_(ui::TutorialViewController::Create(root_.transform())),
          window_(ui::TutorialFocusWindow::Create(root_.transform())),
          hud_(platform::UiFactory::CreateCanvas("Hud", 1)) {
        // The node name becomes the second part of the path, so renaming "Go", "Other" or the
        // canvas breaks the paths used in the tests.
        platform::RectTransform& go =
            ui::UiBuilders::AnchoredNode("Go", *hud_.rectTransform(), {0.5f, 0}, {0, 100}, {400, 200});
        button_ = &ui::UiBuilders::AddButton(go, "hud/counter_back");
        platform::RectTransform& other =
            ui::UiBuilders::AnchoredNode("Other", *hud_.rectTransform(), {0.5f, 1}, {0, -100}, {200, 100});
        other_ = &ui::UiBuilders::AddButton(other, "hud/counter_back");
    }
    ~FtueGuideTest() override {
        // The canvas is created apart from root_, so destroying root_ would leave it behind.
        GameObject::DestroyImmediate(&hud_.gameObject());
        GameObject::DestroyImmediate(&root_);
    }
    // Gives false both for a node that a tap cannot reach and for a path that is not among the
    // visible nodes. A mistyped path would therefore satisfy an EXPECT_FALSE.
    static bool Clickable(const std::string& path) {
        for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes())
            if (node.path == path) return node.clickable;
        return false;
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    // Members are initialised in declaration order, and the hands and the window are created under
    // this root, so it has to stay above them.
    GameObject& root_;
    ui::TutorialViewController& hands_;
    ui::TutorialFocusWindow& window_;
    platform::Canvas& hud_;
    platform::Button* button_ = nullptr;
    platform::Button* other_ = nullptr;
    FtueGuide guide_{"TestStep"};
    int done_ = 0;
};

TEST_F(FtueGuideTest, TheHandPointsAtTheButtonUntilItIsPressed) {
    guide_.PointAt("Hud/Go", FtueGuide::Pointer::Hand, "", [this] { ++done_; });
    // The hand is looked at only after a few frames, which gives the guide time to show it.
    loop_.RunFrames(2);
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    ASSERT_TRUE(hand->gameObject().activeInHierarchy());
    EXPECT_EQ(hand->Point(), &button_->transform());
    EXPECT_EQ(FtueGuide::Showing(), &guide_);
    EXPECT_EQ(guide_.Target(), "Hud/Go");
    EXPECT_TRUE(Clickable("Hud/Other")) << "the hand blocks nothing";
    loop_.RunFor(30.0);
    EXPECT_EQ(done_, 0) << "a press is waited for however long it takes";
    button_->Click();
    EXPECT_EQ(done_, 1);
    // The hand may hide or move elsewhere after the press; what it must not do is stay visible on
    // this button.
    EXPECT_EQ(hand->Point() == &button_->transform() && hand->gameObject().activeSelf(), false);
    EXPECT_EQ(FtueGuide::Showing(), nullptr);
}

// While the focus window lies over its button, that button is the one thing a tap reaches.
TEST_F(FtueGuideTest, WithTheFocusWindowOnlyItsButtonTakesATap) {
    guide_.PointAt("Hud/Go", FtueGuide::Pointer::Focus, "", [this] { ++done_; });
    loop_.RunFrames(2);
    ASSERT_TRUE(window_.IsActive());
    EXPECT_TRUE(Clickable("Hud/Go"));
    EXPECT_FALSE(Clickable("Hud/Other"));
    button_->Click();
    EXPECT_EQ(done_, 1);
    EXPECT_FALSE(window_.IsActive());
    EXPECT_TRUE(Clickable("Hud/Other"));
}

// No step can wedge the game: a target that is not there, or stays hidden, is logged and the step goes on.
TEST_F(FtueGuideTest, AMissingOrHiddenTargetIsLoggedAndTheWaitEnds) {
    guide_.PointAt("Hud/Nothing", FtueGuide::Pointer::Hand, "", [this] { ++done_; });
    // No frame has run since PointAt, so a path that finds nothing has to end the wait inside the
    // call itself.
    EXPECT_EQ(done_, 1);
    EXPECT_TRUE(log_.ContainsExactly("[TestStep] Hud/Nothing is missing; the step goes on without it"));

    // The node still exists but is inactive, so this is the timed wait and not the immediate end
    // seen above.
    button_->gameObject().SetActive(false);
    guide_.PointAt("Hud/Go", FtueGuide::Pointer::Focus, "", [this] { ++done_; });
    // One second short of the limit, so the count is still 1 from the first half; the next 2
    // seconds carry it one second past.
    loop_.RunFor(FtueGuide::kWaitForTargetSeconds - 1);
    EXPECT_EQ(done_, 1);
    EXPECT_FALSE(window_.IsActive());
    loop_.RunFor(2.0);
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(log_.ContainsExactly("[TestStep] Hud/Go stays hidden; the step goes on without it"));
}

// A button that shows itself a moment late is pointed at once it shows.
TEST_F(FtueGuideTest, AButtonShownALittleLateIsWaitedFor) {
    button_->gameObject().SetActive(false);
    guide_.PointAt("Hud/Go", FtueGuide::Pointer::Hand, "", [this] { ++done_; });
    loop_.RunFor(1.0);
    button_->gameObject().SetActive(true);
    loop_.RunFrames(2);
    EXPECT_EQ(ui::TutorialViewController::TutorialHandView()->Point(), &button_->transform());
    // Longer than the limit for a hidden target: once the button has shown, that limit must no
    // longer end the step.
    loop_.RunFor(FtueGuide::kWaitForTargetSeconds + 1);
    EXPECT_EQ(done_, 0);
    button_->Click();
    EXPECT_EQ(done_, 1);
}

TEST_F(FtueGuideTest, AConditionIsWaitedForABoundedTime) {
    bool met = false;
    guide_.WaitFor([&] { return met; }, 10.0, [this] { ++done_; });
    loop_.RunFor(2.0);
    EXPECT_EQ(done_, 0);
    met = true;
    // The condition is polled by the frame loop, so meeting it takes effect a frame later, well
    // before the 10 seconds are up.
    loop_.RunFrames(2);
    EXPECT_EQ(done_, 1);
    guide_.WaitFor([] { return false; }, 10.0, [this] { ++done_; });
    // One second past the limit of 10, with a condition that is never met.
    loop_.RunFor(11.0);
    EXPECT_EQ(done_, 2);
    EXPECT_TRUE(log_.ContainsExactly("[TestStep] waited 10 s; the step goes on"));
}

// The step goes with the scene: what it showed goes too, and it never calls back.
TEST_F(FtueGuideTest, ACancelledGuideHidesEverythingAndNeverCallsBack) {
    guide_.PointAt("Hud/Go", FtueGuide::Pointer::Focus, "ftue_go_button", [this] { ++done_; });
    loop_.RunFrames(2);
    ASSERT_TRUE(window_.IsActive());
    guide_.Cancel();
    EXPECT_FALSE(window_.IsActive());
    // Both ways a wait could still end are tried after the cancel: a press, and then enough time
    // for a timeout.
    button_->Click();
    loop_.RunFor(10.0);
    EXPECT_EQ(done_, 0);
    EXPECT_EQ(FtueGuide::Showing(), nullptr);
}

}  // namespace
}  // namespace hw::tutorials
