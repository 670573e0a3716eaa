/*
 * Checks house area pricing from the rounding formula up to remotely delivered price tables. The
 * small cases call the pricing functions directly, while the fixtures swap in in-memory
 * preferences and, for the remote applier, a two-house settings container, so that stored records
 * and live tables can both be inspected. Preferences, the settings instance and the purchase hooks
 * are global state, so each test that replaces them has to put them back. The remote path runs
 * from JSON text, through a check against a reference table, to replacement of one house's table
 * and removal of remembered prices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "house/areas/AreaCostsSettings.h"
#include "house/areas/CurrentAreaCostController.h"
#include "house/areas/HouseAreasCostRemoteApplier.h"
#include "house/areas/IAPAreaCostSettings.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "services/config/ConfigService.h"

namespace hw::house {
namespace {

using platform::Preferences;

// The multiplier is the increase on top of the base, not the full factor: 0.f keeps the base and
// 0.5f means one and a half times the base.
struct RoundingCase {
    int base;
    float multiplier;
    int price;
};

class AreaPriceRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

// Rounding applies to the raised price, and a tie goes to the even number of tens rather than
// always upwards.
TEST_P(AreaPriceRoundingTest, RaisesAndRoundsToTensHalvesToEven) {
    EXPECT_EQ(RoundedAreaPrice(GetParam().base, GetParam().multiplier), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Prices, AreaPriceRoundingTest,
                         ::testing::Values(RoundingCase{1250, 0.f, 1250}, RoundingCase{1250, 0.5f, 1880},
                                           RoundingCase{1250, 0.25f, 1560}, RoundingCase{1250, 0.3f, 1620},
                                           RoundingCase{15, 0.f, 20}, RoundingCase{25, 0.f, 20},
                                           RoundingCase{35, 0.f, 40}, RoundingCase{45, 0.f, 40},
                                           RoundingCase{0, 0.7f, 0},
                                           RoundingCase{2147483647, 1.f, 2147483647}));

// Each entry sets up one lookup edge: a full list, an area with an empty list, and a second entry
// for the bedroom whose price of 7 must never be returned. The kitchen is left out on purpose of
// the missing-area check.
AreaCostsSettings Table() {
    AreaCostsSettings settings;
    settings.houseAreasCostData.areasCostData = {{core::AreaType::H01BedRoom, {0, 100, 200, 300, 400}},
                                                 {core::AreaType::H01StudyRoom, {}},
                                                 {core::AreaType::H01BedRoom, {7, 7}}};
    return settings;
}

TEST(AreaCostsSettingsTest, StageIsClampedToTheListedPricesAndMissingDataCostsNothing) {
    AreaCostsSettings settings = Table();
    EXPECT_EQ(settings.GetAreaCost(core::AreaType::H01BedRoom, 2), 200);
    EXPECT_EQ(settings.GetAreaCost(core::AreaType::H01BedRoom, 7), 400);  // first entry wins, last price used
    // A negative stage must not index before the list; it gives 0, which is also the price at
    // stage 0.
    EXPECT_EQ(settings.GetAreaCost(core::AreaType::H01BedRoom, -3), 0);
    // The study is listed without prices and the kitchen is not listed at all; both cost 0 instead
    // of failing.
    EXPECT_EQ(settings.GetAreaCost(core::AreaType::H01StudyRoom, 1), 0);
    EXPECT_EQ(settings.GetAreaCost(core::AreaType::H01KitchenRoom, 1), 0);
}

TEST(IAPAreaCostSettingsTest, OwnedTermsAddUpAndNonPositiveSumsGiveZero) {
    IAPAreaCostSettings settings;
    settings.Initialize();
    // The hooks are static and return an optional, so an empty optional means the purchase state
    // is unknown. Such a term adds nothing to the sum, just like one that is not owned.
    IAPAreaCostSettings::HasPurchasedPremiumTrophyRoad = [] { return std::optional<bool>(true); };
    IAPAreaCostSettings::IsJobOfferPurchased = [] { return std::optional<bool>(); };  // no controller
    IAPAreaCostSettings::IsDoubleRentIncomePurchased = [] { return std::optional<bool>(true); };
    EXPECT_FLOAT_EQ(settings.GetIAPMultiplier(), 0.3f);
    // Only the first and third terms are owned, so the sum is -0.5 + 0.1 = -0.4, which becomes 0.
    // If the second term were counted by mistake, the sum would be 0.6 and the check would fail.
    settings.SetRemoteConfig(-0.5f, 1.f, 0.1f);
    EXPECT_EQ(settings.GetIAPMultiplier(), 0.f);
    // The hooks outlive the local settings object, so leaving them set would carry these purchases
    // into later tests.
    IAPAreaCostSettings::HasPurchasedPremiumTrophyRoad = nullptr;
    IAPAreaCostSettings::IsJobOfferPurchased = nullptr;
    IAPAreaCostSettings::IsDoubleRentIncomePurchased = nullptr;
}

// A fresh in-memory store for each test keeps a saved record from leaking into the next one.
class CurrentAreaCostTest : public ::testing::Test {
  protected:
    void SetUp() override { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    void TearDown() override { Preferences::SetCurrent(nullptr); }
};

TEST_F(CurrentAreaCostTest, RecordRoundTripsAndEmptyOrBrokenTextIsTheEmptyForm) {
    CurrentAreaCostController controller;
    controller.Initialize();
    int cost = 0;
    // The arguments match the empty record, so either outcome is accepted: a miss, or a hit whose
    // cost is 0. What must not happen is a hit with a real price.
    EXPECT_FALSE(controller.TryGetCurrentCost(core::AreaType::None, -1, cost) && cost != 0);
    controller.SaveCurrentCost(core::AreaType::H01KitchenRoom, 2, 460);
    // The exact text matters because records already stored must remain readable: the area is
    // written as its number, 3 for the kitchen, and the field names are fixed.
    EXPECT_EQ(Preferences::Current().GetString(CurrentAreaCostController::PlayerPrefsKey),
              R"({"areaType":3,"partStageIndex":2,"cost":460})");

    // A second controller has no memory of the save, so its answer can only come from the stored
    // text.
    CurrentAreaCostController reloaded;
    reloaded.Initialize();
    EXPECT_TRUE(reloaded.TryGetCurrentCost(core::AreaType::H01KitchenRoom, 2, cost));
    EXPECT_EQ(cost, 460);
    // The area matches but the stage does not, so the record is not used. The output is
    // overwritten with -1, and callers cannot count on their previous value surviving a miss.
    EXPECT_FALSE(reloaded.TryGetCurrentCost(core::AreaType::H01KitchenRoom, 3, cost));
    EXPECT_EQ(cost, -1);

    // A stage of -1 marks the empty form. A new controller is built for each text because the
    // stored record is read during Initialize.
    for (const char* text : {"", "null", "{broken"}) {
        platform::ScopedLogCapture log;
        Preferences::Current().SetString(CurrentAreaCostController::PlayerPrefsKey, text);
        CurrentAreaCostController fresh;
        fresh.Initialize();
        EXPECT_EQ(fresh.Data().partStageIndex, -1) << text;
    }
    reloaded.ClearPersistedCurrentCost();
    EXPECT_FALSE(Preferences::Current().HasKey(CurrentAreaCostController::PlayerPrefsKey));
}

// The name becomes the test's suffix, so it must be unique and use only characters that the test
// framework allows. The error is a fragment searched for in the log, not the whole message.
struct RemoteCase {
    const char* name;
    const char* json;
    const char* error;  // nullptr: accepted
};

class RemoteAreaCostsTest : public ::testing::TestWithParam<RemoteCase> {};

// Defines the shape a remote table has to match: two areas, with three prices for the bedroom and
// two for the study.
HouseAreasCostData Reference() {
    HouseAreasCostData data;
    data.areasCostData = {{core::AreaType::H01BedRoom, {0, 100, 200}},
                          {core::AreaType::H01StudyRoom, {0, 300}}};
    return data;
}

TEST_P(RemoteAreaCostsTest, OnlyPricesOfTheSameShapeAndNotNegativeAreTaken) {
    const RemoteCase& c = GetParam();
    // The capture has to exist before parsing starts, since the rejection reason is reported
    // through the log and not through the return value.
    platform::ScopedLogCapture log;
    auto result = AreaCostsSettings::ParseRemote("house1_area_costs", c.json, Reference());
    if (!c.error) {
        // A fatal check is needed here because the next line dereferences the result.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->areasCostData.at(0).costs, (std::vector<int>{0, 110, 220}));
        return;
    }
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(log.Contains(c.error)) << c.name;
}

// Each bad payload passes the checks that come before the one it targets. Duplicate and Unknown,
// for example, carry two entries so that the area count of 2 matches and the later check is
// reached. Negative has the right shape and fails validation, while text, fractions and
// 99999999999, which exceeds the int range, already fail as parse errors.
INSTANTIATE_TEST_SUITE_P(
    Payloads, RemoteAreaCostsTest,
    ::testing::Values(
        RemoteCase{"Valid",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,110,220]},{"areaType":2,"costs":[0,5]}]})",
                   nullptr},
        RemoteCase{"Null", "null", "[house1_area_costs] Remote data null"},
        RemoteCase{"NoList", "{}", "[house1_area_costs] Remote data null"},
        RemoteCase{"Syntax", "{\"areasCostData\":[", "Cant parse house1_area_costs to json"},
        RemoteCase{"Count", R"({"areasCostData":[{"areaType":1,"costs":[0,1,2]}]})",
                   "[house1_area_costs] Wrong area count: remote 1 != reference 2"},
        RemoteCase{"Duplicate",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,1,2]},{"areaType":1,"costs":[0,1,2]}]})",
                   "[house1_area_costs] Duplicate areaType H01BedRoom in remote"},
        RemoteCase{"Unknown",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,1,2]},{"areaType":3,"costs":[0,1]}]})",
                   "[house1_area_costs] Unknown areaType H01KitchenRoom"},
        RemoteCase{"CostsNull",
                   R"({"areasCostData":[{"areaType":1,"costs":null},{"areaType":2,"costs":[0,1]}]})",
                   "[house1_area_costs] costs list null for H01BedRoom"},
        RemoteCase{"StageMissing",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,1]},{"areaType":2,"costs":[0,1]}]})",
                   "[house1_area_costs] Wrong cost count for H01BedRoom: 2 != 3"},
        RemoteCase{"Negative",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,-500,2]},{"areaType":2,"costs":[0,1]}]})",
                   "Cant validate house1_area_costs"},
        RemoteCase{"TextPrice",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,"x",2]},{"areaType":2,"costs":[0,1]}]})",
                   "Cant parse house1_area_costs to json"},
        RemoteCase{"Fraction",
                   R"({"areasCostData":[{"areaType":1,"costs":[0,1.5,2]},{"areaType":2,"costs":[0,1]}]})",
                   "Cant parse house1_area_costs to json"},
        RemoteCase{
            "Huge",
            R"({"areasCostData":[{"areaType":1,"costs":[0,99999999999,2]},{"areaType":2,"costs":[0,1]}]})",
            "Cant parse house1_area_costs to json"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each house gets its own settings object with the same starting prices, so a change to one that
// spills over to the other is visible.
class RemoteApplierTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto container = std::make_shared<SettingsContainer>();
        for (int i = 0; i < 2; ++i) {
            auto settings = std::make_shared<HouseSettings>();
            costs_[i] = std::make_shared<AreaCostsSettings>();
            costs_[i]->houseAreasCostData = Reference();
            settings->areaCostsSettings.Set(costs_[i]);
            container->houseSettings.emplace_back(settings);
        }
        SettingsContainer::SetInstanceForTests(container);
    }
    void TearDown() override {
        SettingsContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }
    // Shared with the container, so tests see the very tables that the applier changes.
    std::shared_ptr<AreaCostsSettings> costs_[2];
};

TEST_F(RemoteApplierTest, AValidTableReplacesItsHouseAndDropsEveryRememberedPrice) {
    Preferences::Current().SetString("AreasController_Costs_0", R"([{"id":"H01BedRoom_1","cost":100}])");
    Preferences::Current().SetString("AreasController_Costs_5", "[]");
    Preferences::Current().SetString("CurrentAreaCostData",
                                     R"({"areaType":1,"partStageIndex":1,"cost":100})");
    platform::ScopedLogCapture log;

    HouseAreasCostRemoteApplier bad(0);
    EXPECT_EQ(bad.Key(), "house1_area_costs");
    // A rejected table must leave everything as it was: the bedroom still costs 100 and the
    // remembered prices stay.
    EXPECT_FALSE(bad.ApplyText(
        R"({"areasCostData":[{"areaType":1,"costs":[0,-1,-2]},{"areaType":2,"costs":[0,1]}]})"));
    EXPECT_EQ(costs_[0]->GetAreaCost(core::AreaType::H01BedRoom, 1), 100);
    EXPECT_TRUE(Preferences::Current().HasKey("AreasController_Costs_0"));

    // The index is zero-based but the key counts from one, so index 1 reads house2_area_costs.
    HouseAreasCostRemoteApplier good(1);
    EXPECT_EQ(good.Key(), "house2_area_costs");
    EXPECT_TRUE(
        good.ApplyText(R"({"areasCostData":[{"areaType":2,"costs":[0,9]},{"areaType":1,"costs":[0,8,9]}]})"));
    // The payload lists the study first, so getting 8 here shows that prices are matched by area
    // type and not by position. House 0 keeps its 100.
    EXPECT_EQ(costs_[1]->GetAreaCost(core::AreaType::H01BedRoom, 1), 8);
    EXPECT_EQ(costs_[0]->GetAreaCost(core::AreaType::H01BedRoom, 1), 100);
    // The removed keys end in 0 and 5 although the applier was made for index 1, so the clearing
    // is not limited to the applied house.
    EXPECT_FALSE(Preferences::Current().HasKey("AreasController_Costs_0"));
    EXPECT_FALSE(Preferences::Current().HasKey("AreasController_Costs_5"));
    EXPECT_FALSE(Preferences::Current().HasKey("CurrentAreaCostData"));
}

// Remote values that arrive without a table for the house still drop every remembered price: prices are
// computed afresh after each arrival, from the table in use (a remote one stays in use).
TEST_F(RemoteApplierTest, AnArrivalWithoutTheKeyKeepsTheTableAndDropsEveryRememberedPrice) {
    HouseAreasCostRemoteApplier applier(0);
    ASSERT_TRUE(applier.ApplyText(
        R"({"areasCostData":[{"areaType":1,"costs":[0,120,220]},{"areaType":2,"costs":[0,320]}]})"));
    // Stored after ApplyText, which itself drops remembered prices; seeded earlier, the keys would
    // already be gone and the final checks would prove nothing about ApplyDefault.
    Preferences::Current().SetString("AreasController_Costs_0", R"([{"id":"H01BedRoom_1","cost":120}])");
    Preferences::Current().SetString("CurrentAreaCostData",
                                     R"({"areaType":1,"partStageIndex":1,"cost":120})");
    platform::ScopedLogCapture log;
    // The configuration is empty, so the applier finds no table under its key.
    services::ConfigService config;
    applier.ApplyDefault(config);
    // The remote 120 stays, rather than falling back to the initial 100.
    EXPECT_EQ(costs_[0]->GetAreaCost(core::AreaType::H01BedRoom, 1), 120);
    EXPECT_EQ(costs_[0]->GetAreaCost(core::AreaType::H01StudyRoom, 1), 320);
    EXPECT_FALSE(Preferences::Current().HasKey("AreasController_Costs_0"));
    EXPECT_FALSE(Preferences::Current().HasKey("CurrentAreaCostData"));
    // A missing key is a normal arrival and must not be logged as a parse or validation failure,
    // whose messages begin with this word.
    EXPECT_FALSE(log.Contains("Cant"));
}

}  // namespace
}  // namespace hw::house
