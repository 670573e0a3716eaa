/*
 * Exercises the two tutorial aids: a hand that points at a UI node and a focus window that waits
 * for a tap. The fixture creates both under one root and offers a plain target node. The hand
 * tests run frames before they look, because the hand appears and takes its place on a later
 * frame. The window tests invoke the buttons directly and check who receives the tap, in what
 * order, and that the window lets go afterwards.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::RectTransform;

class TutorialToolkitTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so root_ must stay declared ahead of hands_
    // and window_, which are both created from its transform.
    TutorialToolkitTest()
        : root_(GameObject::Create("Root")),
          hands_(TutorialViewController::Create(root_.transform())),
          window_(TutorialFocusWindow::Create(root_.transform())) {
        target_ = &platform::UiFactory::CreateNode("Target");
        target_->SetAnchoredPosition({300, 400});
        target_->SetSizeDelta({100, 50});
    }
    ~TutorialToolkitTest() override { GameObject::DestroyImmediate(&root_); }

    platform::FrameLoop loop_;
    GameObject& root_;
    TutorialViewController& hands_;
    TutorialFocusWindow& window_;
    RectTransform* target_ = nullptr;
    platform::Button* button_ = nullptr;
};

// A HUD button anchored to its canvas's bottom edge, pointed at before anything laid it out: the hand
// stands over the button as it is drawn, not where the node was made, and clear of it (a tall button's
// label stays in sight).
TEST_F(TutorialToolkitTest, AHandPointsAtAnAnchoredHudNodeWhereItIsDrawn) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("Hud", 1);
    // Anchored to the middle of the bottom edge and raised by 100, so its place on screen depends
    // on the canvas size and is unknown until layout.
    RectTransform& button =
        ui::UiBuilders::AnchoredNode("Go", *canvas.rectTransform(), {0.5f, 0}, {0, 100}, {400, 200});
    TutorialHandView* hand = TutorialViewController::TutorialHandView();
    ASSERT_NE(hand, nullptr);
    hand->Activate(&button, false);
    loop_.RunFrames(3);
    const platform::Vector2 handCentre = static_cast<RectTransform&>(hand->transform()).ScreenCenter();
    EXPECT_NEAR(handCentre.x, button.ScreenCenter().x, 0.5f);
    const platform::Rect handRect = static_cast<RectTransform&>(hand->transform()).ScreenRect();
    // The hand's lower edge meets the button's upper edge, to within half a pixel, so the two do
    // not overlap.
    EXPECT_NEAR(handRect.yMin(), button.ScreenRect().yMax(), 0.5f);
    // This canvas is not under root_, so the fixture's destructor would leave it behind.
    GameObject::DestroyImmediate(&canvas.gameObject());
}

TEST_F(TutorialToolkitTest, AHandShowsFromTheNextFrameAtItsPointAndALockedHandStaysPut) {
    TutorialHandView* hand = TutorialViewController::TutorialHandView();
    ASSERT_NE(hand, nullptr);
    hand->Activate(target_, false);
    EXPECT_EQ(hand->Point(), target_);
    loop_.RunFrames(30);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hand->transform().position().x, target_->position().x);
    EXPECT_FLOAT_EQ(hand->transform().position().y, target_->position().y + hand->pointOffset.y);

    hand->LockActivation();
    RectTransform& other = platform::UiFactory::CreateNode("Other");
    // While locked, the hand ignores a new target and keeps the old point.
    hand->Activate(&other, false);
    EXPECT_EQ(hand->Point(), target_) << "locked";
    // Hiding also drops the lock, which is why the next Activate is accepted again.
    hand->Hide(true);
    EXPECT_FALSE(hand->IsLocked());
    EXPECT_FALSE(hand->gameObject().activeSelf());
    hand->Activate(&other, false);
    EXPECT_EQ(hand->Point(), &other);

    hands_.ResetToDefault();
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_EQ(hand->transform().parent(), &hands_.transform());
}

TEST_F(TutorialToolkitTest, WithoutAClickButtonOneTapAnywhereClosesTheWindowAndRunsTheCallback) {
    int calls = 0;
    // With no button given, the window turns on its own tap button to catch a tap anywhere.
    window_.Activate(target_, nullptr, [&calls] { ++calls; });
    ASSERT_TRUE(window_.IsActive());
    ASSERT_TRUE(window_.tapButton->gameObject().activeSelf());
    window_.tapButton->onClick().Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(window_.IsActive());
    window_.tapButton->onClick().Invoke();
    EXPECT_EQ(calls, 1) << "its listener went with the window";
}

TEST_F(TutorialToolkitTest, AClickButtonRunsItsOwnHandlersFirstThenTheWindowCloses) {
    button_ = &target_->gameObject().AddComponent<platform::Button>();
    // Each handler stores the next value of a shared counter, so own = 1 and callback = 2 record
    // the order of the calls.
    int order = 0, own = 0, callback = 0;
    button_->onClick().AddListener([&] { own = ++order; });
    window_.Activate(nullptr, button_, [&] { callback = ++order; });
    EXPECT_FALSE(window_.tapButton->gameObject().activeSelf()) << "the button itself takes the tap";
    button_->onClick().Invoke();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(callback, 2);
    EXPECT_FALSE(window_.IsActive());
    // The button's own listener still runs and moves the counter to 3. callback staying at 2 shows
    // that the window removed its listener from a button it does not own.
    button_->onClick().Invoke();
    EXPECT_EQ(callback, 2);
}

TEST_F(TutorialToolkitTest, BlockRaycastLetsNoTapThrough) {
    // Active without a tap button means a tap cannot close the window; it stays until Disable is
    // called.
    window_.BlockRaycast();
    EXPECT_TRUE(window_.IsActive());
    EXPECT_FALSE(window_.tapButton->gameObject().activeSelf());
    window_.Disable();
    EXPECT_FALSE(window_.IsActive());
}

}  // namespace
}  // namespace hw::ui
