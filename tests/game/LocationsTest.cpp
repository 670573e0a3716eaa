#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "tests/game/GameFixture.h"
#include "work/RentHouseController.h"

using namespace hw;
using hw::core::TrophyRoadUnlockFeatureType;
using platform::Preferences;
namespace UiQuery = platform::UiQuery;

namespace {

constexpr const char* kButton = "GameScreen/LocationsButton";
constexpr const char* kCollect0 = "Popups/LocationsPopup/Body/0/Collected/Collect";

class LocationsTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
    }

    static std::int32_t Money() {
        return game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>()->Money().Value();
    }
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
        progression::TrophyRoadController::Instance()->SetupNewHouse(
            TrophyRoadUnlockFeatureType::UnlockHouse2);
        if (!loop.RunUntil([] { return platform::SceneManager::ActiveScene().name() == "Loading"; }, 5.0))
            return false;
        return loop.RunUntil(
            [] {
                return platform::SceneManager::ActiveScene().name() == "Game" &&
                       work::RentHouseController::Instance() != nullptr;
            },
            30.0);
    }
};

// A full period pays maxMoney (500 for the first house), doubled with double rent; the collect starts
// the next period at once.
class LocationsCollectTest : public LocationsTest,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LocationsCollectTest, TheHouseLeftIsCollectedFromThePopup) {
    const auto [doubleRent, paid] = GetParam();
    ASSERT_TRUE(MoveToTheSecondHouse());
    ASSERT_TRUE(Preferences::Current().HasKey("RentData_0"));
    const std::string fullRecord = Preferences::Current().GetString("RentData_0");
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kButton); }, 10.0));
    EXPECT_EQ(Badge(), "1");
    EXPECT_EQ(Preferences::Current().GetString("RentData_0"), fullRecord) << "the record of the move is kept";

    Preferences::Current().SetInt("IsDoubleRentIncomePurchased", doubleRent);
    int collected = 0;
    work::RentHouseController::Instance()->OnCollectedRent().Add(
        [&](std::int32_t amount) { collected += amount; });
    ASSERT_TRUE(ClickWhenClickable(kButton));
    const std::int32_t before = Money();
    ASSERT_TRUE(ClickWhenClickable(kCollect0));
    EXPECT_EQ(Money() - before, paid);
    EXPECT_EQ(collected, paid);
    EXPECT_NE(Preferences::Current().GetString("RentData_0"), fullRecord);
    // The next period runs: nothing more to collect until it ends.
    EXPECT_FALSE(Clickable(kCollect0));
    EXPECT_TRUE(Clickable("Popups/LocationsPopup/Body/0/Collected/Visit"));
    EXPECT_FALSE(Clickable("Popups/LocationsPopup/Body/1/Collected/Visit")) << "the house the player is in";
    ASSERT_TRUE(ClickWhenClickable("Popups/LocationsPopup/Close"));
    EXPECT_EQ(Badge(), "");
}

INSTANTIATE_TEST_SUITE_P(Rent, LocationsCollectTest,
                         ::testing::Values(std::pair{0, 500}, std::pair{1, 1000}));

TEST_F(LocationsTest, LocationsOpeningInPlayLetsEveryLeftHouseReadyAtOnce) {
    Preferences::Current().SetInt("HouseId", 2);
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_FALSE(Clickable(kButton));
    EXPECT_FALSE(Preferences::Current().HasKey("RentData_0"));
    progression::TrophyRoadController::Instance()->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kButton); }, 10.0));
    EXPECT_TRUE(Preferences::Current().HasKey("RentData_0"));
    EXPECT_TRUE(Preferences::Current().HasKey("RentData_1"));
    EXPECT_FALSE(Preferences::Current().HasKey("RentData_2"));
    EXPECT_EQ(Badge(), "2");
}

}  // namespace
