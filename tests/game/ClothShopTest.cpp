#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <string>

#include "core/hud/INewPersonSetup.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

using namespace hw;

namespace {

constexpr const char* kPopup = "Popups/PersonCustomizationPopup/Content";

class ClothShopTest : public test::GameFixture {
  protected:
    void SetUp() override {
        // A video an earlier test left loaded would be ready here.
        platform::AdsSdk::Instance().Reset();
        test::GameFixture::SetUp();
        platform::Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[1,24]");
    }
    void TearDown() override {
        test::GameFixture::TearDown();
        platform::AdsSdk::Instance().Reset();
    }
    // The path of the buy button of the first item sold for videos on the shop page, after opening the
    // groups one by one; empty when none sells one.
    std::string FirstVideoItemButton() {
        const std::string groups = std::string(kPopup) + "/Groups";
        for (int group = 1; group <= 9; ++group) {
            const std::string button = groups + "/Group" + std::to_string(group);
            if (!Clickable(button)) continue;
            platform::UiQuery::Click(button);
            loop.RunFor(1.0);
            for (const char* cloth : {"BeanieKnit", "Eyes4"})
                for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes()) {
                    const std::string suffix = std::string("/Slot_") + cloth + "/Buy";
                    if (node.clickable && node.path.size() > suffix.size() &&
                        node.path.compare(node.path.size() - suffix.size(), suffix.size(), suffix) == 0)
                        return node.path;
                }
            platform::UiQuery::Click(std::string(kPopup) + "/ShopPage/Back");
            loop.RunFor(1.0);
        }
        return "";
    }
};

// With no video to show and no ticket, a press on an item sold for videos says why, over the tile, in the
// popup's own tooltip (the game screen's lies under the popup).
TEST_F(ClothShopTest, AVideoItemWithoutAVideoSaysWhyOverThePopup) {
    platform::AdsSdk::Instance().SetOutcome(platform::AdOutcome::None);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_FALSE(services::RewardVideoController::Instance()->IsRvAvailable().Value());
    ASSERT_FALSE(services::AdsSkipTicketsController::Instance()->TicketsAvailable().Value());
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Customize"));
    const std::string buy = FirstVideoItemButton();
    ASSERT_FALSE(buy.empty()) << "no item sold for videos in the shop";
    auto* popup = dynamic_cast<hud::PersonCustomizationPopup*>(core::INewPersonSetup::Instance());
    ASSERT_NE(popup, nullptr);
    ui::UIToolTipView* tooltip = popup->helpToolTip;
    ASSERT_NE(tooltip, nullptr);
    ui::UIToolTipView* under = ui::ScreenManager::Instance()->GetScreen<ui::GameScreen>()->ToolTipView();
    EXPECT_FALSE(tooltip->gameObject().activeInHierarchy());

    platform::UiQuery::Click(buy);
    loop.RunFrames(2);
    EXPECT_TRUE(tooltip->gameObject().activeInHierarchy());
    const platform::Transform& root = popup->transform();
    EXPECT_EQ(root.GetChild(root.childCount() - 1), &tooltip->transform()) << "over the popup's content";
    if (under) {
        EXPECT_FALSE(under->gameObject().activeInHierarchy());
    }
    platform::LocalizedString reason(services::RewardVideoController::kReasonTable,
                                     services::RewardVideoController::kNotReadyEntry);
    services::RewardVideoController::Instance()->TryGetRewardedVideoAvailability(reason);
    const std::string expected = reason.GetLocalizedString();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(tooltip->textTooltip->text(), ui::UIToolTipView::WrapText(expected, tooltip->lineLength));
    // Still for sale: nothing was counted.
    EXPECT_NE(platform::UiQuery::Find(buy), nullptr);
}

}  // namespace
