/*
 * Exercises two situation views by calling their setters and reading back the objects they drive.
 * The first test walks one action view through no payment, ticket and video in turn, so each step
 * starts from the look the previous one left. The second registers two callbacks on a timer view,
 * presses its button, then sets the timer fill.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/PersonSituationTimerView.h"
#include "ui/views/SituationActionView.h"

namespace hw::ui {
namespace {

// The video look follows what can pay: a ticket shows its own icon at its own size, and going back to a
// video restores the icon's size as it was first seen.
TEST(SituationActionViewTest, TheVideoLookFollowsWhatCanPay) {
    platform::RectTransform& root = platform::UiFactory::CreateNode("Root");
    SituationActionView& view = SituationActionView::Create(root, {0, 0}, true);
    const platform::Vector2 videoSize = view.RvImage()->sizeDelta();
    // The two widths must differ, or the size checks below would pass even if the icon were never
    // resized; the test stops here if they match.
    ASSERT_NE(videoSize.x, view.adsSkipTicketImageSize.x);

    view.SetRvAvailable(false, false);
    EXPECT_FALSE(view.normalState->activeSelf());
    EXPECT_TRUE(view.noRvState->activeSelf());

    view.SetRvAvailable(false, true);
    EXPECT_TRUE(view.normalState->activeSelf());
    EXPECT_EQ(view.rvImage->sprite(), view.adsSkipTicketSprite);
    EXPECT_EQ(view.RvImage()->sizeDelta().x, view.adsSkipTicketImageSize.x);

    view.SetRvAvailable(true, false);
    EXPECT_EQ(view.rvImage->sprite(), view.rvSprite);
    EXPECT_EQ(view.RvImage()->sizeDelta().x, videoSize.x);

    view.SetChance(35);
    EXPECT_EQ(view.chanceLabel->text(), "35%");
}

TEST(PersonSituationTimerViewTest, EachCallbackReplacesTheLastAndTheFillIsWhatRemains) {
    platform::RectTransform& root = platform::UiFactory::CreateNode("Root");
    PersonSituationTimerView& view = PersonSituationTimerView::Create(root, "situation_fix");
    int first = 0, second = 0;
    // Both counters are kept so that the press shows the first handler gone, not merely the second
    // one added.
    view.HandleButtonCallback([&] { ++first; });
    view.HandleButtonCallback([&] { ++second; });
    view.actionsButton->onClick().Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    view.RefreshTimer(0.25f);
    EXPECT_FLOAT_EQ(view.Fill(), 0.25f);
}

}  // namespace
}  // namespace hw::ui
