#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "game/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "tutorials/house/TutorialUnlockNewHouse.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::test {
namespace {

class TutorialsInHouseTest : public GameFixture {
  protected:
    // Whether the tutorial hand is shown over the HUD button at the path.
    static bool HandOn(const std::string& path) {
        ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
        platform::GameObject* node = platform::UiQuery::Find(path);
        return hand && node && hand->gameObject().activeInHierarchy() && hand->Point() == &node->transform();
    }
};

// Every common point of the first house claimed and the score at the milestone that opens the second
// house: the hint points at the trophy road. A feature that opens meanwhile takes the turn with its
// tutorial (the hint is paused, its hand moves away), and once that tutorial is over the hint is back.
TEST_F(TutorialsInHouseTest, TheNewHouseHintYieldsToAFeatureTutorialAndComesBack) {
    LoadSnapshot("tests/scenarios/data/trophy_milestone_due.json");
    ASSERT_NE(BootToHud(), nullptr);
    // The claims re-applied at the start may open features whose tutorials go first.
    loop.RunFor(8.0);
    auto hint = game::HouseScope()->Resolve<tutorials::TutorialUnlockNewHouse>();
    ASSERT_TRUE(hint->IsHintShown());
    EXPECT_TRUE(HandOn("GameScreen/TrophyRoadButton"));

    progression::TrophyRoadController::Instance()->UnlockFeature(
        core::TrophyRoadUnlockFeatureType::PersonCustomize);
    loop.RunFor(0.5);
    EXPECT_FALSE(hint->IsHintShown());
    EXPECT_TRUE(HandOn("GameScreen/Customize"));
    EXPECT_EQ(platform::Preferences::Current().GetInt("Tutorial_Customize_Done", 0), 2)
        << "remembered at once";

    // The tutorial ends on its own after a while; the hint is armed again and shows.
    loop.RunFor(7.0);
    EXPECT_TRUE(hint->IsHintShown());
    EXPECT_TRUE(HandOn("GameScreen/TrophyRoadButton"));
}

// A feature that opens while a popup is up waits with its tutorial until the popup is closed.
TEST_F(TutorialsInHouseTest, AFeatureTutorialWaitsForTheOpenPopup) {
    // The starter pack is over, so the shop's opening brings no popup of its own.
    platform::Preferences::Current().SetString(
        "StarterPackPurchaseData",
        R"({"isPurchased":true,"isUnlocked":true,"starterPackIndex":1,"unlockFeatureTime":"2026-01-01T00:00:00Z"})");
    platform::Preferences::Current().SetString("StarterPackCollectData",
                                               R"({"dayIndex":3,"dateTime":"2026-01-04T00:00:00Z"})");
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Settings"));
    progression::TrophyRoadController::Instance()->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    loop.RunFor(2.0);
    EXPECT_FALSE(HandOn("GameScreen/ShopButton"));
    EXPECT_EQ(platform::Preferences::Current().GetInt("Tutorial_Shop_Done", 0), 1) << "due, not shown";
    ASSERT_TRUE(ClickWhenClickable("Popups/SettingsPopup/Close"));
    loop.RunFor(0.5);
    EXPECT_TRUE(HandOn("GameScreen/ShopButton"));
    // Pressing the button the hand points at ends the tutorial.
    ASSERT_TRUE(ClickWhenClickable("GameScreen/ShopButton"));
    EXPECT_FALSE(HandOn("GameScreen/ShopButton"));
    EXPECT_EQ(platform::Preferences::Current().GetInt("Tutorial_Shop_Done", 0), 2);
}

}  // namespace
}  // namespace hw::test
