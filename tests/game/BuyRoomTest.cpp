#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <optional>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/effects/EffectsManager.h"
#include "core/events/IGraphActivity.h"
#include "core/loading/LoadingSessionIntent.h"
#include "game/GameScenes.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/areas/IAPAreaCostSettings.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/BuyAreaPopup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "ui/camera/FollowCameraSettings.h"
#include "ui/popups/PopupManager.h"

using namespace hw;
using namespace hw::platform;

namespace {

struct RoomBuyingCase {
    const char* name;
    std::optional<int> ftueIndex;  // nothing: the sequence played
};

class BuyRoomFixture : public test::GameFixture {
  protected:
    // Boots into the house scene and lets the camera settle.
    house::BuyAreaController* EnterHouse() {
        if (!game::StartGame()) return nullptr;
        bool entered = loop.RunUntil(
            [] {
                auto* houses = house::HousesContainer::Instance();
                return houses && houses->CurrentHouse() &&
                       Preferences::Current().HasKey(house::BuyAreaController::kRoomsBuildingUnlockedKey);
            },
            30.0);
        if (!entered) return nullptr;
        loop.RunFor(2.0);
        return house::HousesContainer::Instance()->CurrentHouse()->AreasController()->BuyAreaController();
    }

    // A finger tap where the camera shows the world point.
    void TapWorld(Vector3 point) {
        Vector3 screen = Camera::main()->WorldToScreenPoint(point);
        Input::Tap({screen.x, screen.y});
        loop.RunFrames(3);
    }
};

class BuyRoomTest : public BuyRoomFixture, public ::testing::WithParamInterface<RoomBuyingCase> {};

// The first house sells rooms from the first-time sequence's room step on: at the step, past it, and once
// the sequence is over. A tap on the ground button then goes through the camera's touches to the purchase,
// which takes the stage's price.
TEST_P(BuyRoomTest, ATapOnTheGroundButtonBuysTheRoomFromTheFirstSessionOn) {
    const RoomBuyingCase& c = GetParam();
    if (c.ftueIndex) Preferences::Current().SetInt("FTUETutorialIndex", *c.ftueIndex);
    house::BuyAreaController* buying = EnterHouse();
    ASSERT_NE(buying, nullptr);
    EXPECT_EQ(Preferences::Current().GetInt("RoomsBuildingUnlocked", -1), 1);
    EXPECT_GE(Preferences::Current().GetInt("FTUETutorialIndex", -1), c.ftueIndex.value_or(13));
    house::BuyAreaGroundButtonView* button = buying->BuyAreaGroundButtonView();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    auto* money = core::MoneyController::Instance();

    Transform* buyPoint = nullptr;
    ASSERT_TRUE(buying->gameObject().GetComponentInParent<house::AreasController>()->TryGetAreaBuyPoint(
        core::AreaType::H01BedRoom, buyPoint));
    TapWorld(buyPoint->position());
    auto* popups = ui::PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(button->costLabel->text(), "150");  // the authored first stage, no multiplier at $1500
    auto* popup = popups->GetPopup<house::BuyAreaPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popups->HasActivePopup().Value());
    EXPECT_EQ(popup->Cost(), 150);

    // A second tap there lands on the card's blocker, not on the world: the card closes, nothing is bought.
    TapWorld(buyPoint->position());
    ASSERT_TRUE(loop.RunUntil([&] { return !popups->HasActivePopup().Value(); }, 5.0));
    EXPECT_FALSE(buying->IsPurchaseInProgress());
    EXPECT_EQ(money->Money().Value(), 1500);
    loop.RunFor(2.0);  // the camera comes back from the card's close-up
    TapWorld(buyPoint->position());
    ASSERT_TRUE(loop.RunUntil([&] { return popups->HasActivePopup().Value(); }, 5.0));
    EXPECT_TRUE(popup->buyButton->Click());
    ASSERT_TRUE(loop.RunUntil([&] { return !buying->IsPurchaseInProgress(); }, 10.0));
    EXPECT_EQ(money->Money().Value(), 1350);
    EXPECT_EQ(Preferences::Current().GetInt("MoneyCount", 0), 1350);
    EXPECT_NE(
        Preferences::Current().GetString("AreasController_0").find(R"({"areaType":1,"unlockedLevel":1})"),
        std::string::npos);
    EXPECT_EQ(buying->CurrentCost(), 200);  // the button moved on to the next stage
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(FirstHouse, BuyRoomTest,
                         ::testing::Values(RoomBuyingCase{"PastTheSequence", std::nullopt},
                                           RoomBuyingCase{"AtTheRoomStep", 7},
                                           RoomBuyingCase{"PastTheRoomStep", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bedroom's last stage plays the room's completion event for the household once the stage is in, and
// the purchase waits for it. Then the camera comes to rest over the bought button at the follow camera's
// offset, from where the study's ground button lies on the screen: a tap there offers the study.
TEST_F(BuyRoomFixture, AfterTheBedroomsLastStageItsEventPlaysAndTheStudysButtonIsOnScreen) {
    house::BuyAreaController* buying = EnterHouse();
    ASSERT_NE(buying, nullptr);
    auto* popups = ui::PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    auto* popup = popups->GetPopup<house::BuyAreaPopup>();
    ASSERT_NE(popup, nullptr);
    auto buyStageOnSale = [&] {
        TapWorld(buying->BuyAreaGroundButtonView()->transform().position());
        return loop.RunUntil([&] { return popups->HasActivePopup().Value(); }, 5.0) &&
               popup->buyButton->Click();
    };
    ASSERT_TRUE(buyStageOnSale());
    ASSERT_TRUE(loop.RunUntil([&] { return !buying->IsPurchaseInProgress(); }, 10.0));
    loop.RunFor(2.0);
    const Vector3 lastStage = buying->BuyAreaGroundButtonView()->transform().position();
    ASSERT_TRUE(buyStageOnSale());

    core::IGraphActivity* events = core::IGraphActivity::Current();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(loop.RunUntil([&] { return events->IsGraphActive().Value(); }, 10.0));
    loop.RunFor(3.0);  // the card has typed its text out
    GameObject* text = UiQuery::Find("Popups/MonologuePopup/View/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetComponent<Text>()->text().find("The bedroom is finished"), std::string::npos);
    EXPECT_TRUE(buying->IsPurchaseInProgress());
    GameObject* close = UiQuery::Find("Popups/MonologuePopup/ClickDetector");
    ASSERT_NE(close, nullptr);
    // The event's card is the popup on top, over the purchase's card that waits for the unlock to end.
    bool onTop = false;
    for (const UiNodeInfo& node : UiQuery::VisibleNodes())
        if (node.path == "Popups/MonologuePopup/ClickDetector") onTop = node.onTopPopup;
    EXPECT_TRUE(onTop);
    ASSERT_TRUE(PointerDispatch::Tap(*close));
    // The event ends in its result card, whose button takes taps after a moment.
    loop.RunFor(2.0);
    GameObject* result = UiQuery::Find("Popups/GraphResultPopup/View/Close");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(PointerDispatch::Tap(*result));
    ASSERT_TRUE(loop.RunUntil([&] { return !buying->IsPurchaseInProgress(); }, 10.0));
    EXPECT_FALSE(events->IsGraphActive().Value());
    loop.RunFor(2.0);

    const Vector3 camera = Camera::main()->transform().position();
    const Vector3 expected = lastStage + ui::FollowCameraSettings::Instance().followOffset;
    EXPECT_NEAR(camera.x, expected.x, 0.01f);
    EXPECT_NEAR(camera.y, expected.y, 0.01f);
    EXPECT_NEAR(camera.z, expected.z, 0.01f);
    // Each purchase played the room's effect; the second took the first's instance back from the pool.
    ASSERT_NE(core::EffectsManager::Instance(), nullptr);
    EXPECT_EQ(core::EffectsManager::Instance()->IdleCount(core::EffectType::UpgradeArea), 1);

    const Vector3 study = buying->BuyAreaGroundButtonView()->transform().position();
    const Vector3 onScreen = Camera::main()->WorldToScreenPoint(study);
    EXPECT_GT(onScreen.z, 0.0f);
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, static_cast<float>(Screen::width()));
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, static_cast<float>(Screen::height()));
    TapWorld(study);
    ASSERT_TRUE(loop.RunUntil([&] { return popups->HasActivePopup().Value(); }, 5.0));
    EXPECT_EQ(popup->upgradeLabel->text(), "Finish the study");  // the story goal that asks for it
}

struct OwnedCase {
    const char* name;
    std::vector<const char*> ownedKeys;  // each stored as 1
    float multiplier;                    // with the authored 0.2 / 0.1 / 0.1
};

class AreaPricePremiumTest : public BuyRoomFixture, public ::testing::WithParamInterface<OwnedCase> {};

// The premium part of a room price follows what the player owns, as the owning controllers of the running
// game say; once the game is gone the terms no longer apply.
TEST_P(AreaPricePremiumTest, ThePremiumTermsOfAreaPricesFollowTheOwnedPurchases) {
    for (const char* key : GetParam().ownedKeys) Preferences::Current().SetInt(key, 1);
    ASSERT_TRUE(game::StartGame());
    EXPECT_FLOAT_EQ(house::IAPAreaCostSettings::Instance().GetIAPMultiplier(), GetParam().multiplier);
    game::StopGame();
    EXPECT_EQ(house::IAPAreaCostSettings::Instance().GetIAPMultiplier(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, AreaPricePremiumTest,
    ::testing::Values(OwnedCase{"Nothing", {}, 0.0f},
                      OwnedCase{"PremiumTrophyRoad", {"HasPurchasedPremiumTrophyRoad"}, 0.2f},
                      OwnedCase{"JobOffer", {"JobCenterOfferPurchased"}, 0.1f},
                      OwnedCase{"DoubleRent", {"IsDoubleRentIncomePurchased"}, 0.1f},
                      OwnedCase{"All",
                                {"HasPurchasedPremiumTrophyRoad", "JobCenterOfferPurchased",
                                 "IsDoubleRentIncomePurchased"},
                                0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
