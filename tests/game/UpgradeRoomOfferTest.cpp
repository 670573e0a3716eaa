#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/ui/FurniturePreviewView.h"
#include "house/ui/FurniturePreviewViewController.h"
#include "house/ui/UpgradeRoomPopup.h"
#include "house/ui/UpgradeRoomPopupController.h"
#include "house/ui/UpgradeRoomSkinsCreator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/popup/ShopPopup.h"
#include "tests/game/GameFixture.h"
#include "ui/popups/PopupManager.h"

using namespace hw;
using namespace hw::platform;

namespace {

struct OfferCase {
    const char* name;
    bool remoteSwitch;
    const char* unlockedFeatures;  // the trophy road's open features
    int offersOfTheSecondStage;    // one per new piece, or none
};

class OfferFixture : public test::GameFixture {
  protected:
    void Configure(bool remoteSwitch, const char* unlockedFeatures) {
        core::HouseIndexContainer::ResetForTests();
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", unlockedFeatures);
        // The promo carousel rests until long after the test: its popups leave the offer alone.
        Preferences::Current().SetString(shop::PromoCarouselScenario::kPrefsKeyLastShownTime,
                                         std::to_string(DateTime::FromParts(2100, 1, 1).Ticks()));
        // The study at its first stage: the next stage brings the bookshelf and the chair.
        Preferences::Current().SetString(
            "AreasController_0", R"([{"areaType":1,"unlockedLevel":1},{"areaType":2,"unlockedLevel":1}])");
        RemoteConfigSdk::Instance().SetValue("is_upgrade_room_enabled", remoteSwitch);
    }
    void TearDown() override {
        RemoteConfigSdk::Instance().Reset();
        test::GameFixture::TearDown();
    }

    static house::UpgradeRoomPopup* OpenOffer() {
        for (auto* popup : FindObjectsOfType<house::UpgradeRoomPopup>())
            if (popup->gameObject().activeInHierarchy()) return popup;
        return nullptr;
    }
    static house::FurniturePreviewViewController* Card(const std::string& skinGuid) {
        for (auto* card : FindObjectsOfType<house::FurniturePreviewViewController>())
            if (card->SkinGuid() == skinGuid) return card;
        return nullptr;
    }
    // Runs until an offer takes taps; nullptr when none comes.
    house::UpgradeRoomPopup* WaitForOffer(const bool& completed) {
        for (int step = 0; step < 60 && !completed; ++step) {
            loop.RunFor(0.25);
            house::UpgradeRoomPopup* popup = OpenOffer();
            if (popup && popup->CloseButton && popup->CloseButton->CanClick()) return popup;
        }
        return nullptr;
    }
};

class UpgradeRoomOfferTest : public OfferFixture, public ::testing::WithParamInterface<OfferCase> {
  protected:
    void SetUp() override {
        OfferFixture::SetUp();
        Configure(GetParam().remoteSwitch, GetParam().unlockedFeatures);
    }
};

// A bought stage offers each new piece's skins in a popup of its own, one after the other, before the unlock
// completes; with the remote switch off or Customization still locked the unlock goes straight on.
TEST_P(UpgradeRoomOfferTest, EachNewPieceIsOfferedOnceBeforeTheUnlockCompletes) {
    ASSERT_NE(BootToHud(), nullptr);
    house::AreasController* areas = house::HousesContainer::Instance()->CurrentHouse()->AreasController();
    bool completed = false;
    areas->UnlockArea(core::AreaType::H01StudyRoom, [&] { completed = true; });
    std::vector<std::string> offered;
    while (house::UpgradeRoomPopup* popup = WaitForOffer(completed)) {
        EXPECT_NE(popup->progressLabel, nullptr);
        offered.push_back(popup->progressLabel ? popup->progressLabel->text() : "");
        // Each offer shows at least two skins, the free one among them.
        EXPECT_GE(popup->ViewsRoot->childCount(), 2);
        EXPECT_FALSE(completed) << "the unlock waits for the offer";
        popup->CloseButton->Click();
        loop.RunFor(0.5);
    }
    loop.RunFor(2.0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(static_cast<int>(offered.size()), GetParam().offersOfTheSecondStage);
    for (const std::string& progress : offered) EXPECT_EQ(progress, "Stage 2/2");
}

INSTANTIATE_TEST_SUITE_P(Switches, UpgradeRoomOfferTest,
                         ::testing::Values(OfferCase{"On", true, "[1,6]", 2},
                                           OfferCase{"RemoteOff", false, "[1,6]", 0},
                                           OfferCase{"CustomizationLocked", true, "[1]", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Buying a skin on an offer's card pays its price, owns and equips it, and closes the offer at once; the
// next piece's offer follows.
TEST_F(OfferFixture, BuyingASkinOnTheOfferEquipsItAndClosesTheOffer) {
    Configure(true, "[1,6]");
    Preferences::Current().SetInt("MoneyCount", 1000);
    AnalyticsSdk::Instance().Reset();
    ASSERT_NE(BootToHud(), nullptr);
    house::AreasController* areas = house::HousesContainer::Instance()->CurrentHouse()->AreasController();
    bool completed = false;
    areas->UnlockArea(core::AreaType::H01StudyRoom, [&] { completed = true; });
    house::UpgradeRoomPopup* first = WaitForOffer(completed);
    ASSERT_NE(first, nullptr);
    house::FurniturePreviewViewController* walnut = Card("h0-bookshelf-wide-walnut");
    ASSERT_NE(walnut, nullptr);
    ASSERT_TRUE(walnut->View()->BuyMoneyButton->CanClick());
    walnut->View()->BuyMoneyButton->Click();
    loop.RunFor(1.0);
    EXPECT_EQ(Preferences::Current().GetInt("MoneyCount", 0), 700);
    EXPECT_NE(Preferences::Current().GetString("AllCustomizeData", "").find("h0-bookshelf-wide-walnut"),
              std::string::npos);
    EXPECT_NE(Preferences::Current().GetString("h0-room-study", "").find("h0-bookshelf-wide-walnut"),
              std::string::npos);
    // The purchase is reported once, after it was paid.
    int reported = 0;
    for (const AnalyticsEvent& event : AnalyticsSdk::Instance().Recent(50))
        if (event.name == "buy_furniture") {
            ++reported;
            EXPECT_EQ(event.parameters.at("model_name"), "h0-bookshelf-wide");
            EXPECT_EQ(event.parameters.at("skin_name"), "h0-bookshelf-wide-walnut");
            EXPECT_EQ(event.parameters.at("area_type"), "H01StudyRoom");
            EXPECT_EQ(event.parameters.at("unlock_type"), "Money");
        }
    EXPECT_EQ(reported, 1);
    // The offer of the chair comes next: a different piece.
    house::UpgradeRoomPopup* second = WaitForOffer(completed);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Card("h0-chair-wood-natural"), nullptr);
    EXPECT_EQ(Card("h0-bookshelf-wide-walnut"), nullptr);
    second->CloseButton->Click();
    loop.RunFor(2.0);
    EXPECT_TRUE(completed);
}

// With the shop open: a price the player cannot pay pulses the offer's shop button, which opens the shop
// over the offer; the cards grow in as the offer opens and pulse after five seconds without a touch.
TEST_F(OfferFixture, AShortPricePulsesTheShopButtonAndTheCardsPulseWhenLeftAlone) {
    Configure(true, "[1,6,21]");
    Preferences::Current().SetInt("MoneyCount", 0);
    ASSERT_NE(BootToHud(), nullptr);
    house::AreasController* areas = house::HousesContainer::Instance()->CurrentHouse()->AreasController();
    bool completed = false;
    areas->UnlockArea(core::AreaType::H01StudyRoom, [&] { completed = true; });
    house::UpgradeRoomPopup* offer = WaitForOffer(completed);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->shopRoot->activeSelf()) << "the shop is open";
    house::FurniturePreviewViewController* walnut = Card("h0-bookshelf-wide-walnut");
    ASSERT_NE(walnut, nullptr);
    loop.RunFor(0.5);  // the cards have grown in
    EXPECT_FLOAT_EQ(walnut->transform().localScale().x, house::UpgradeRoomSkinsCreator::kCardScale);
    EXPECT_TRUE(loop.RunUntil(
        [&] {
            return walnut->transform().localScale().x > house::UpgradeRoomSkinsCreator::kCardScale + 0.01f;
        },
        house::UpgradeRoomPopupController::kIdleHintSeconds + 0.5))
        << "the idle pulse";

    walnut->View()->BuyMoneyButton->Click();
    loop.RunFor(0.05);
    EXPECT_TRUE(TweenManager::IsTweening(&offer->ShopButton->transform()));
    loop.RunFor(1.0);
    offer->ShopButton->Click();
    loop.RunFor(1.0);
    auto* shop = ui::PopupManager::Instance()->GetPopup<shop::ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(offer->gameObject().activeInHierarchy()) << "the offer stays below the shop";
}

}  // namespace
