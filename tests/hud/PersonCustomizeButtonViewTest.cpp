/*
 * Checks how the customize button combines three inputs: whether it is unlocked, its notification
 * count, and whether the HUD shows it. The fixture puts the view and its button on one node with
 * the badge text as a child, and the tests read back whether the button takes taps and the badge
 * is active.
 */
#include <gtest/gtest.h>

#include "hud/customization/PersonCustomizeButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace hw;

namespace {

class PersonCustomizeButtonViewTest : public ::testing::Test {
  protected:
    PersonCustomizeButtonViewTest() {
        platform::RectTransform& root = platform::UiFactory::CreateNode("Customize");
        object_ = &root.gameObject();
        view_ = &object_->AddComponent<hud::PersonCustomizeButtonView>();
        view_->Button = &object_->AddComponent<platform::Button>();
        view_->notificationCounter =
            &platform::UiFactory::CreateNode("Badge", &root).gameObject().AddComponent<platform::Text>();
    }
    // Destroying the root takes the badge child with it, and does so while the frame loop still
    // exists, because members are destroyed after this body.
    ~PersonCustomizeButtonViewTest() override { platform::GameObject::DestroyImmediate(object_); }

    bool BadgeShown() const { return view_->notificationCounter->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    platform::GameObject* object_ = nullptr;
    hud::PersonCustomizeButtonView* view_ = nullptr;
};

TEST_F(PersonCustomizeButtonViewTest, LockedItTakesNoTapAndShowsNoBadgeWhateverTheCount) {
    view_->SetUnlocked(false);
    view_->SetNotificationActivity(3);
    EXPECT_FALSE(view_->Button->interactable());
    EXPECT_FALSE(BadgeShown());
    // A hide and show round must not switch a locked button back on.
    view_->Hide(true);
    view_->Show(true);
    loop_.RunFrames(1);
    EXPECT_FALSE(view_->Button->interactable());
}

TEST_F(PersonCustomizeButtonViewTest, UnlockedItTakesTapsAgainAfterTheHudHidesAndShows) {
    view_->SetUnlocked(true);
    view_->SetNotificationActivity(3);
    EXPECT_TRUE(view_->Button->interactable());
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(view_->notificationCounter->text(), "3");
    view_->Hide(true);
    // Hiding stops taps at once. After Show the test allows one frame before it expects them back.
    EXPECT_FALSE(view_->Button->interactable());
    view_->Show(true);
    loop_.RunFrames(1);
    EXPECT_TRUE(view_->Button->interactable());
    // A count of zero hides the badge even though the button is unlocked.
    view_->SetNotificationActivity(0);
    EXPECT_FALSE(BadgeShown());
}

}  // namespace
