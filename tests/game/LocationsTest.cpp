/*
 * Opens the locations popup in a booted game and checks that houses the player has left pay their
 * rent, that the map shows each house's state, and that double rent changes both look and payout.
 * Tests seed Preferences, boot, unlock the feature through TrophyRoadController and click the HUD
 * button, then compare UI nodes found by path with the money balance and the saved RentData_
 * records. Houses count from 0, so HouseId 2 means the third house, with 0 and 1 left behind.
 * HouseId is written before the boot, and the popup is read after it has been opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "tests/game/GameFixture.h"
#include "ui/camera/CameraController.h"
#include "work/DoubleRentController.h"
#include "work/RentHouseController.h"
#include "work/locations/LocationsPointInfoView.h"
#include "work/locations/LocationsPopup.h"
#include "work/locations/LocationsPopupController.h"

using namespace hw;
using hw::core::TrophyRoadUnlockFeatureType;
using platform::Preferences;
namespace UiQuery = platform::UiQuery;

namespace {

constexpr const char* kButton = "GameScreen/LocationsButton";
// Ends in a slash because callers append a card's index and the path below it, as in
// "1/Root/Collected/Visit".
constexpr const char* kCards = "Popups/LocationsPopup/Body/Map/Track/Cards/";
// Built at start-up from a compile-time constant, so it does not depend on initialisation order;
// at namespace scope, lambdas can use it without capturing it.
const std::string kCollect0 = std::string(kCards) + "0/Root/Collected/Collect";
constexpr const char* kDoubleRent = "Popups/LocationsPopup/Body/Header/DoubleRent/Available";

class LocationsTest : public test::GameFixture {
  protected:
    // The house index is reset after the base set-up, so a house reached by an earlier test does
    // not carry over. Tests that want a later house write HouseId afterwards.
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
    }

    // Resolved afresh at each call, so it gives the balance of the moment. Tests compare
    // differences, which keeps them independent of the starting money.
    static std::int32_t Money() {
        return game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>()->Money().Value();
    }
    // The text on the HUD button's badge. A missing badge, an inactive one and one not among the
    // visible nodes all give an empty string, so "" reads as "nothing to collect is announced".
    static std::string Badge() {
        platform::GameObject* badge = UiQuery::Find(std::string(kButton) + "/Badge");
        if (badge == nullptr || !badge->activeInHierarchy()) return "";
        for (const platform::UiNodeInfo& node : UiQuery::VisibleNodes())
            if (node.path == std::string(kButton) + "/Badge") return node.text;
        return "";
    }
    // Boots into the first house and moves to the second as the trophy road's milestone does.
    bool MoveToTheSecondHouse() {
        if (BootToHud() == nullptr) return false;
        // Calls the controller directly rather than earning the milestone by play; the scene
        // change that follows is awaited in two stages.
        progression::TrophyRoadController::Instance()->SetupNewHouse(
            TrophyRoadUnlockFeatureType::UnlockHouse2);
        // The loading scene must be seen first. The old house may still be the active "Game" scene
        // at this point, and the next wait could then be met by the house being left.
        if (!loop.RunUntil([] { return platform::SceneManager::ActiveScene().name() == "Loading"; }, 5.0))
            return false;
        // The scene name alone is not enough: callers go on to use RentHouseController's instance,
        // so the wait also covers its creation.
        if (!loop.RunUntil(
                [] {
                    return platform::SceneManager::ActiveScene().name() == "Game" &&
                           work::RentHouseController::Instance() != nullptr;
                },
                30.0))
            return false;
        // The family moves in: the arrival scene and its welcome card come first.
        for (int tries = 0; tries < 120 && GoButton() == nullptr; ++tries) {
            // Half a second at a time, up to 120 times, gives at most 60 seconds of these waits.
            // The button is looked for again before a popup is answered, so nothing more is
            // pressed once the HUD is ready.
            loop.RunFor(0.5);
            if (GoButton() == nullptr) AnswerTopPopup();
        }
        // Also reached when the tries run out, in which case the move counts as failed.
        return GoButton() != nullptr;
    }
};

// A full period pays maxMoney (500 for the first house), doubled with double rent; the collect starts
// the next period at once.
class LocationsCollectTest : public LocationsTest,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

// The parameter pairs the saved double-rent flag with the payment expected for one full period.
TEST_P(LocationsCollectTest, TheHouseLeftIsCollectedFromThePopup) {
    const auto [doubleRent, paid] = GetParam();
    ASSERT_TRUE(MoveToTheSecondHouse());
    ASSERT_TRUE(Preferences::Current().HasKey("RentData_0"));
    // Kept as text to compare twice: unlocking the feature must leave the record as it is, while
    // collecting must change it.
    const std::string fullRecord = Preferences::Current().GetString("RentData_0");
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kButton); }, 10.0));
    EXPECT_EQ(Badge(), "1");
    EXPECT_EQ(Preferences::Current().GetString("RentData_0"), fullRecord) << "the record of the move is kept";

    // Written after the unlock and before the popup opens, so the collect has to go by the flag as
    // it stands then.
    Preferences::Current().SetInt("IsDoubleRentIncomePurchased", doubleRent);
    int collected = 0;
    // Summing the reported amounts checks the event separately from the balance; an amount
    // reported twice in the first collect would show as 1000 instead of 500.
    work::RentHouseController::Instance()->OnCollectedRent().Add(
        [&](std::int32_t amount) { collected += amount; });
    ASSERT_TRUE(ClickWhenClickable(kButton));
    // Taken once the popup is open, so that nothing paid during the move or the opening is
    // counted.
    const std::int32_t before = Money();
    ASSERT_TRUE(ClickWhenClickable(kCollect0));
    EXPECT_EQ(Money() - before, paid);
    EXPECT_EQ(collected, paid);
    EXPECT_NE(Preferences::Current().GetString("RentData_0"), fullRecord);
    // The next period runs: a press before it ends pays nothing.
    EXPECT_FALSE(UiQuery::Find(kCollect0 + "/Ready")->activeInHierarchy());
    // The button still takes a press while the period runs. The difference is measured from before
    // the first collect, so it must stay at 500, or 1000 with double rent.
    ASSERT_TRUE(ClickWhenClickable(kCollect0));
    EXPECT_EQ(Money() - before, paid);
    EXPECT_TRUE(Clickable(std::string(kCards) + "0/Root/Collected/Visit"));
    EXPECT_FALSE(Clickable(std::string(kCards) + "1/Root/Collected/Visit")) << "the house the player is in";
    ASSERT_TRUE(ClickWhenClickable("Popups/LocationsPopup/Close"));
    // House 0 was the one house left behind, so once it is collected the count goes from "1" to no
    // badge.
    EXPECT_EQ(Badge(), "");
}

INSTANTIATE_TEST_SUITE_P(Rent, LocationsCollectTest,
                         ::testing::Values(std::pair{0, 500}, std::pair{1, 1000}));

TEST_F(LocationsTest, LocationsOpeningInPlayLetsEveryLeftHouseReadyAtOnce) {
    // No house is actually left in this test, so the records checked below cannot come from a
    // move; they have to appear with the unlock.
    Preferences::Current().SetInt("HouseId", 2);
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_FALSE(Clickable(kButton));
    EXPECT_FALSE(Preferences::Current().HasKey("RentData_0"));
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kButton); }, 10.0));
    EXPECT_TRUE(Preferences::Current().HasKey("RentData_0"));
    EXPECT_TRUE(Preferences::Current().HasKey("RentData_1"));
    // House 2 is where the player lives, and it gets no record from the unlock.
    EXPECT_FALSE(Preferences::Current().HasKey("RentData_2"));
    EXPECT_EQ(Badge(), "2");
}

// The player in the third house (houses 0 and 1 left): the popup's track and its bar.
class LocationsTrackTest : public LocationsTest {
  protected:
    // Gives false when the boot or the click fails, so callers wrap it in ASSERT_TRUE before they
    // look up cards or points.
    bool OpenInTheThirdHouse() {
        Preferences::Current().SetInt("HouseId", 2);
        if (BootToHud() == nullptr) return false;
        progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
        return ClickWhenClickable(kButton);
    }
    // The part starts with a slash and is appended to the card's root: Card(1, "/Collected/Time")
    // ends in "Cards/1/Root/Collected/Time". Without a part it gives the root itself.
    static platform::GameObject* Card(int p, const std::string& part = "") {
        return UiQuery::Find(std::string(kCards) + std::to_string(p) + "/Root" + part);
    }
    // A null node counts as not shown, so a look-up result can be passed in unchecked.
    static bool Shown(platform::GameObject* node) { return node && node->activeInHierarchy(); }
    static platform::GameObject* Point(int p) {
        return UiQuery::Find("Popups/LocationsPopup/Body/Map/Track/Points/Point" + std::to_string(p));
    }
    // Dereferences the dot and its image without a check, so the point must exist.
    static std::string PointSprite(int p) {
        return UiQuery::Find("Popups/LocationsPopup/Body/Map/Track/Points/Point" + std::to_string(p) + "/Dot")
            ->GetComponent<platform::Image>()
            ->sprite();
    }
    // Needs the popup's node to be present already, as it dereferences the look-up at once.
    static work::LocationsPopup& Popup() {
        return *UiQuery::Find("Popups/LocationsPopup")->GetComponent<work::LocationsPopup>();
    }
};

TEST_F(LocationsTrackTest, EveryHouseHasAPointAndACardInTheStateOfItsHouse) {
    ASSERT_TRUE(OpenInTheThirdHouse());
    // Collecting house 1 first puts the two left houses in different states: 0 still has a full
    // period waiting, 1 has just begun a new one.
    ASSERT_TRUE(ClickWhenClickable(std::string(kCards) + "1/Root/Collected/Collect"));
    for (int p : {0, 1}) {
        EXPECT_TRUE(Shown(Card(p, "/Collected"))) << p;
        EXPECT_FALSE(Shown(Card(p, "/Current"))) << p;
        EXPECT_EQ(PointSprite(p), "locations/point_passed") << p;
    }
    EXPECT_TRUE(Shown(Card(0, "/Collected/Collect/Ready"))) << "house 0 is full";
    EXPECT_FALSE(Shown(Card(1, "/Collected/Collect/Ready"))) << "house 1 counts its new period";
    EXPECT_TRUE(Shown(Card(1, "/Collected/Time")));
    EXPECT_TRUE(Shown(Card(2, "/Current")));
    EXPECT_EQ(PointSprite(2), "locations/point_current");
    EXPECT_TRUE(Shown(UiQuery::Find("Popups/LocationsPopup/Body/Map/Track/Points/Point2/Effect")));
    EXPECT_FALSE(Shown(UiQuery::Find("Popups/LocationsPopup/Body/Map/Track/Points/Point1/Effect")));
    for (int p : {3, 4, 5}) {
        EXPECT_TRUE(Shown(Card(p, "/Locked"))) << p;
        EXPECT_FALSE(Shown(Card(p, "/Collected"))) << p;
        EXPECT_EQ(PointSprite(p), "locations/point") << p;
    }
    // The end: its card stays, its dot does not; the numbers run 1 to 7.
    EXPECT_TRUE(Shown(UiQuery::Find("Popups/LocationsPopup/Body/Map/Track/Points/6/Root")));
    EXPECT_FALSE(Shown(Point(6)));
    EXPECT_TRUE(Shown(Point(5)));
    // The label is the index plus one: point 5 shows "6".
    EXPECT_EQ(UiQuery::Find("Popups/LocationsPopup/Body/Map/Track/Points/Point5/Number")
                  ->GetComponent<platform::Text>()
                  ->text(),
              "6");
    // Even points have their cards on the left of the track, odd ones on the right.
    EXPECT_LT(Card(0)->GetComponent<platform::RectTransform>()->anchoredPosition().x, 0);
    EXPECT_GT(Card(1)->GetComponent<platform::RectTransform>()->anchoredPosition().x, 0);
    // Each point is one space above the one before.
    const float space = Popup().sliderSpaceSize;
    // Heights count from point 0 at zero, so point 3 stands three spaces up.
    EXPECT_FLOAT_EQ(Point(3)->transform().localPosition().y, 3 * space);
}

TEST_F(LocationsTrackTest, TheFirstOpenFillsTheBarUpToTheHouseInASecondAndLaterOnesShowItAtOnce) {
    // The missing key is what marks the first opening; the first click below writes it as 0.
    ASSERT_FALSE(Preferences::Current().HasKey("IsFirstLocationsPopupOpen"));
    Preferences::Current().SetInt("HouseId", 2);
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kButton); }, 10.0));
    // Clicked on the component itself, with no loop run by the test before the checks, so the bar
    // can be read while it is still at 0.
    UiQuery::Find(kButton)->GetComponent<platform::Button>()->Click();
    // The default of 1 differs from the expected 0, so a key that was never written would fail
    // here.
    EXPECT_EQ(Preferences::Current().GetInt("IsFirstLocationsPopupOpen", 1), 0);
    work::LocationsPopup& popup = Popup();
    EXPECT_FLOAT_EQ(popup.progressSlider->value(), 0);
    EXPECT_FALSE(popup.canvasGroup->blocksRaycasts()) << "the bar moves: the map holds its taps";
    loop.RunFor(0.5);
    EXPECT_GT(popup.progressSlider->value(), 0.05f);
    // Seven points have six spaces between them, and the third point has index 2, so the bar ends
    // at 2/6, about 0.33. After half a second it must be on its way but short of that.
    EXPECT_LT(popup.progressSlider->value(), 2.0f / 6);
    // Brings the total to 1.1 seconds, just past the one-second fill.
    loop.RunFor(0.6);
    EXPECT_FLOAT_EQ(popup.progressSlider->value(), 2.0f / 6) << "up to the third of seven points";
    EXPECT_TRUE(popup.canvasGroup->blocksRaycasts());

    ASSERT_TRUE(ClickWhenClickable("Popups/LocationsPopup/Close"));
    loop.RunFor(1.0);
    UiQuery::Find(kButton)->GetComponent<platform::Button>()->Click();
    // Read straight after the click: a fill starting again from 0 would fail here.
    EXPECT_FLOAT_EQ(popup.progressSlider->value(), 2.0f / 6);
    EXPECT_TRUE(popup.canvasGroup->blocksRaycasts());
    // The bar's end is in view.
    EXPECT_TRUE(
        loop.RunUntil([] { return Clickable(std::string(kCards) + "1/Root/Collected/Collect"); }, 2.0));
}

TEST_F(LocationsTrackTest, TheHouseIsNotDrawnBehindTheOpenPopup) {
    ASSERT_TRUE(OpenInTheThirdHouse());
    platform::Camera* camera = ui::CameraController::Instance()->SceneCamera();
    ASSERT_NE(camera, nullptr);
    // Bit 0 of the mask stands for the default layer; the other layers are not checked.
    EXPECT_EQ(camera->cullingMask() & 1, 0) << "the default layer is off";
    ASSERT_TRUE(ClickWhenClickable("Popups/LocationsPopup/Close"));
    EXPECT_EQ(camera->cullingMask() & 1, 1);
}

TEST_F(LocationsTrackTest, AnOpeningThatStopsTheBarHalfwayLeavesTheMapTakingTaps) {
    Preferences::Current().SetInt("HouseId", 2);
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kButton); }, 10.0));
    UiQuery::Find(kButton)->GetComponent<platform::Button>()->Click();
    // Well inside the one-second fill; the assertion on blocksRaycasts below confirms that the bar
    // is still moving.
    loop.RunFor(0.3);
    work::LocationsPopup& popup = Popup();
    ASSERT_FALSE(popup.canvasGroup->blocksRaycasts());
    // A later opening's refresh while the bar still moves shows it at its end at once.
    game::HouseScope()->Resolve<work::LocationsPopupController>()->RefreshProgress(2, false);
    EXPECT_FLOAT_EQ(popup.progressSlider->value(), 2.0f / 6);
    // The taps held at the start of the fill must be given back even though that fill did not run
    // to its end.
    EXPECT_TRUE(popup.canvasGroup->blocksRaycasts());
}

// With double rent owned the popup, and every card, takes the premium look.
class LocationsLookTest : public LocationsTrackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LocationsLookTest, TheLookFollowsDoubleRent) {
    const bool premium = GetParam();
    // Set before the boot, so the popup is built with the look under test and does not switch to
    // it later.
    Preferences::Current().SetInt("IsDoubleRentIncomePurchased", premium ? 1 : 0);
    ASSERT_TRUE(OpenInTheThirdHouse());
    work::LocationsPopup& popup = Popup();
    EXPECT_EQ(popup.headerGradientImage->color(),
              premium ? popup.premiumHeaderColor : popup.commonHeaderColor);
    EXPECT_EQ(popup.bottomGradientImage->color(),
              premium ? popup.premiumBottomGradientColor : popup.commonBottomGradientColor);
    EXPECT_EQ(Shown(popup.commonOnlyBottomSection), !premium);
    for (platform::GameObject* graphic : popup.commonGraphics) EXPECT_EQ(Shown(graphic), !premium);
    for (platform::GameObject* graphic : popup.premiumGraphics) EXPECT_EQ(Shown(graphic), premium);
    // Card gives the "Root" node, while the view component sits on its parent, the node named by
    // the card's index.
    auto& card = *Card(0)->transform().parent()->gameObject().GetComponent<work::LocationsPointInfoView>();
    EXPECT_EQ(card.collectedBackImage->sprite(),
              premium ? card.collectedBackPremiumSprite : card.collectedBackCommonSprite);
    // Card 0 is a collected house, yet its lock sprite must follow the look too: styling does not
    // depend on the state shown.
    EXPECT_EQ(card.lockImage->sprite(), premium ? card.premiumLockSprite : card.commonLockSprite);
    EXPECT_EQ(Shown(card.premiumRandomTrees), premium);
    EXPECT_EQ(Shown(card.commonRandomTrees), !premium);
    EXPECT_EQ(card.rentalCollectButtonLabel->text(), premium ? "1000" : "500");
    // The header offers double rent only while it is not owned.
    EXPECT_EQ(Shown(UiQuery::Find(kDoubleRent)), !premium);
}

INSTANTIATE_TEST_SUITE_P(DoubleRent, LocationsLookTest, ::testing::Bool());

TEST_F(LocationsTrackTest, DoubleRentBoughtWhileThePopupIsOpenSwitchesItsLookAndDoublesTheNextCollect) {
    ASSERT_TRUE(OpenInTheThirdHouse());
    work::LocationsPopup& popup = Popup();
    // Starting from the common look makes sure that the change seen below comes from the purchase.
    ASSERT_EQ(popup.headerGradientImage->color(), popup.commonHeaderColor);
    auto doubleRent = game::GlobalLifetimeScope::Root()->Resolve<work::DoubleRentController>();
    // Bought through the controller, not by writing the preference, because the open popup has to
    // change without being reopened.
    doubleRent->PurchaseDoubleRent();
    EXPECT_EQ(Preferences::Current().GetInt("IsDoubleRentIncomePurchased", 0), 1);
    EXPECT_EQ(popup.headerGradientImage->color(), popup.premiumHeaderColor);
    for (platform::GameObject* graphic : popup.premiumGraphics) EXPECT_TRUE(Shown(graphic));
    // The card keeps the amount it was built with; the collect pays what double rent pays now.
    EXPECT_EQ(Card(0, "/Collected/Collect/Ready/Amount")->GetComponent<platform::Text>()->text(), "500");
    const std::int32_t before = Money();
    ASSERT_TRUE(ClickWhenClickable(kCollect0));
    // The full period's 500 is doubled at the moment of collecting, although the label was built
    // before the purchase.
    EXPECT_EQ(Money() - before, 1000);
}

// The header's double-rent button opens the offer's popup; taken there, the button goes and the map
// takes its premium look.
TEST_F(LocationsTrackTest, TheDoubleRentButtonOpensTheOfferAndGoesOnceItIsTaken) {
    ASSERT_TRUE(OpenInTheThirdHouse());
    ASSERT_TRUE(ClickWhenClickable(kDoubleRent));
    ASSERT_TRUE(ClickWhenClickable("Popups/DoubleRentPopup/Body/Available/Take"));
    // Leaves the offer a second to close before its state is read.
    loop.RunFor(1.0);
    EXPECT_EQ(Preferences::Current().GetInt("IsDoubleRentIncomePurchased", 0), 1);
    // Looks at the popup's own flag, so an inactive parent could not pass for a closed popup.
    EXPECT_FALSE(UiQuery::Find("Popups/DoubleRentPopup")->activeSelf());
    EXPECT_FALSE(Shown(UiQuery::Find(kDoubleRent)));
    EXPECT_EQ(Popup().headerGradientImage->color(), Popup().premiumHeaderColor);
}

}  // namespace
