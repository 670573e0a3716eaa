#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "shop/offers/RetroPackController.h"
#include "shop/offers/RetroPackData.h"
#include "shop/offers/RetroPackPopup.h"
#include "shop/offers/TrophyPremiumPopup.h"
#include "tests/game/GameFixture.h"
#include "ui/popups/PopupManager.h"

using namespace hw;
using platform::Preferences;

namespace {

class SingleOffersTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        Preferences::Current().SetInt("HouseId", 1);  // the pack dresses the second house
    }
    static bool OwnsEveryRetroSkin() {
        const std::string owned = Preferences::Current().GetString("AllCustomizeData", "");
        for (const shop::FurnitureSkinId& skin : shop::RetroPackData::Instance().furnitureSkinIds)
            if (owned.find(skin.skinGuid) == std::string::npos) return false;
        return true;
    }
};

// Taking the retro pack in its popup saves the flag at once and adds every skin of the pack to the
// owned skins; the popup closes.
TEST_F(SingleOffersTest, TakingTheRetroPackUnlocksItsSkins) {
    ASSERT_FALSE(shop::RetroPackData::Instance().furnitureSkinIds.empty());
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_FALSE(OwnsEveryRetroSkin());
    ui::PopupManager::Instance()->ShowPopup<shop::RetroPackPopup>();
    loop.RunFor(1.0);
    ASSERT_TRUE(ClickWhenClickable("Popups/RetroPackPopup/Body/Available/Take"));
    loop.RunFor(1.0);
    EXPECT_EQ(Preferences::Current().GetInt(shop::RetroPackController::kRetroPackSaveKey, 0), 1);
    EXPECT_TRUE(OwnsEveryRetroSkin());
    EXPECT_FALSE(ui::PopupManager::Instance()->GetPopup<shop::RetroPackPopup>()->gameObject().activeSelf());
}

// A game saved with the pack owned (and its skins lost from the owned list) gets them back on starting.
TEST_F(SingleOffersTest, AnOwnedRetroPackUnlocksItsSkinsOnEveryStart) {
    Preferences::Current().SetInt(shop::RetroPackController::kRetroPackSaveKey, 1);
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_TRUE(OwnsEveryRetroSkin());
    EXPECT_TRUE(shop::RetroPackController::Instance()->IsPurchased().Value());
}

// The plain premium road offer: taken, the road is owned and saved and the popup closes; taken again once
// owned, the grant step refuses and the popup stays open.
TEST_F(SingleOffersTest, ThePlainPremiumRoadPopupOwnsTheRoadOnceAndClosesOnlyWhenGranted) {
    ASSERT_NE(BootToHud(), nullptr);
    ui::PopupManager& popups = *ui::PopupManager::Instance();
    for (bool ownedBefore : {false, true}) {
        if (ownedBefore) {
            ASSERT_TRUE(progression::TrophyRoadController::Instance()->HasPurchasedPremium());
        }
        popups.ShowPopup<shop::TrophyPremiumPopup>();
        loop.RunFor(1.0);
        ASSERT_TRUE(ClickWhenClickable("Popups/TrophyPremiumPopup/Body/Available/Take")) << ownedBefore;
        loop.RunFor(1.0);
        EXPECT_EQ(Preferences::Current().GetInt("HasPurchasedPremiumTrophyRoad", 0), 1) << ownedBefore;
        auto* popup = popups.GetPopup<shop::TrophyPremiumPopup>();
        EXPECT_EQ(popup->gameObject().activeSelf(), ownedBefore);
        EXPECT_TRUE(popup->confirmButton->interactable()) << ownedBefore;
    }
}

}  // namespace
