/*
 * Tests the data behind the houses: settings per house, trophy road rewards, goal points, the
 * template and street lookups, and the spots where a pet can act. Most cases fill a
 * SettingsContainer in memory, with reward and goal counts picked so that a total shows which
 * houses and variants went into it. They pin down how indexes outside the list are treated: some
 * are clamped, others give nothing. The last two cases load the container from files, first the
 * authored content and then a temporary folder, and reset the shared instance around each load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/progression/ITrophyRoadRewardsVariantResolver.h"
#include "house/settings/BasePetAction.h"
#include "house/settings/HouseConfig.h"
#include "house/settings/PetHouseActionsContainer.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {
namespace {

using core::GoalsDataContainer;
using core::HouseTrophyRoadSettings;
using platform::Preferences;

// Reward i unlocks at i * 10 points, so a road of 3 has 0, 10 and 20. The tests tell roads apart
// by their number of rewards.
std::shared_ptr<HouseTrophyRoadSettings> Road(int rewards) {
    auto road = std::make_shared<HouseTrophyRoadSettings>();
    for (int i = 0; i < rewards; ++i) {
        core::TrophyRoadRewardItem item;
        item.scoreCountToUnlock = i * 10;
        road->Rewards.push_back(item);
    }
    return road;
}

std::shared_ptr<GoalsDataContainer> Goals(int count, int points, bool lastOpensHouse) {
    auto goals = std::make_shared<GoalsDataContainer>();
    goals->goalsDataHouse.assign(static_cast<std::size_t>(count), {});
    for (core::GoalsDataHouseEntry& entry : goals->goalsDataHouse) entry.goal.kind = "AreaGoal";
    // An empty chain has no last goal, and back() on an empty vector is undefined, hence the check
    // on count.
    if (lastOpensHouse && count > 0) goals->goalsDataHouse.back().goal.kind = "UnlockHouseGoal";
    goals->TrophyRoadScoreCountForGoal = points;
    return goals;
}

// Houses in memory: house i has a base trophy road of 10 + i rewards.
class HouseSettingsTest : public ::testing::Test {
  protected:
    // House 2 is stored as the reached one before the reset, which makes it the current house that
    // index -1 resolves to.
    HouseSettingsTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        Preferences::Current().SetInt("HouseId", 2);
        core::HouseIndexContainer::ResetForTests();
    }
    ~HouseSettingsTest() override {
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // The road is sized before the house is added, so the first house gets 10 rewards and the
    // second 11. The returned reference stays valid when more houses are added, because the list
    // holds shared pointers and not the settings themselves.
    HouseSettings& AddHouse() {
        auto house = std::make_shared<HouseSettings>();
        house->trophyRoadSettings.Set(Road(10 + container_.GetSettingsCount()));
        container_.houseSettings.emplace_back(house);
        return *house;
    }

    SettingsContainer container_;
};

TEST_F(HouseSettingsTest, GetSettingsClampsAndWarnsOnlyPastTheEnd) {
    for (int i = 0; i < 6; ++i) AddHouse();
    struct Case {
        int asked;
        int expected;
        bool warns;
    };
    // With six houses, 8 and 6 fall back to the last one, 5, with a warning. -1 selects the
    // current house, 2, and -4 is clamped to 0; neither logs anything.
    for (Case c :
         {Case{8, 5, true}, Case{-1, 2, false}, Case{-4, 0, false}, Case{5, 5, false}, Case{6, 5, true}}) {
        // A new capture for each case keeps an earlier warning from counting for a later one.
        platform::ScopedLogCapture log;
        EXPECT_EQ(container_.GetSettings(c.asked),
                  container_.houseSettings[static_cast<std::size_t>(c.expected)].Get())
            << c.asked;
        EXPECT_EQ(log.ContainsExactly("No data for House " + std::to_string(c.asked)), c.warns) << c.asked;
    }
}

// With no houses there is no last entry to clamp to, so each lookup must return null or 0 instead
// of indexing the list.
TEST_F(HouseSettingsTest, GetSettingsWithoutHousesGivesNothing) {
    platform::ScopedLogCapture log;
    EXPECT_EQ(container_.GetSettings(0), nullptr);
    EXPECT_EQ(container_.GetHouseTrophyRoadRewardCount(3), 0);
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(1, 2), 0);
}

struct FixedVariant : core::ITrophyRoadRewardsVariantResolver {
    int index = 0;
    int ClampedVariantIndex() const override { return index; }
};

TEST_F(HouseSettingsTest, RewardVariantsFallBackToTheBaseRoad) {
    HouseSettings& house = AddHouse();  // base road: 10 rewards
    // Kept in a variable so that the result can be compared by pointer with this very road.
    auto slot3 = Road(3);
    (*house.trophyRoadRewardVariants)[3].Set(slot3);
    (*house.trophyRoadRewardVariants)[1].Set(Road(1));

    EXPECT_EQ(house.GetActiveTrophyRoadSettingsForRewards(7), slot3.get());  // clamped to slot 3
    EXPECT_EQ(house.GetActiveTrophyRoadSettingsForRewards(2), house.trophyRoadSettings.Get());  // empty slot
    EXPECT_EQ(house.GetActiveTrophyRoadSettingsForRewards(-5),
              house.trophyRoadSettings.Get());  // slot 0 empty
    // Dropping the whole variant table, not just one slot, must also lead back to the base road.
    house.trophyRoadRewardVariants.reset();
    EXPECT_EQ(house.GetActiveTrophyRoadSettingsForRewards(3), house.trophyRoadSettings.Get());
}

TEST_F(HouseSettingsTest, TrophyRoadRewardsFollowTheResolverVariant) {
    AddHouse();                                              // 10 rewards
    (*AddHouse().trophyRoadRewardVariants)[1].Set(Road(4));  // 11 base, 4 in variant 1
    // Without a resolver the variant is 0. Slot 0 is empty in both houses, so both base roads
    // count: 10 + 11 = 21.
    EXPECT_EQ(container_.TrophyRoadRewardVariantIndex(), 0);
    EXPECT_EQ(container_.GetAllTrophyRoadRewards().size(), 21u);

    FixedVariant variant;
    variant.index = 1;
    // The resolver is passed by address and has to stay alive during the calls below.
    container_.SetTrophyRoadVariantResolver(&variant);
    // The first house has nothing in slot 1 and keeps its 10 base rewards, the second uses its
    // variant of 4, so the total is 14.
    EXPECT_EQ(container_.GetAllTrophyRoadRewards().size(), 14u);
    EXPECT_EQ(container_.GetHouseTrophyRoadRewardCount(9), 4);  // clamped to the last house
    EXPECT_EQ(container_.GetHouseTrophyRoadRewardCount(-2), 10);
}

TEST_F(HouseSettingsTest, TrophyPointsCountEarlierHousesWithoutTheirHouseOpeningGoal) {
    AddHouse().goalsDataContainer.Set(Goals(10, 15, true));
    AddHouse().goalsDataContainer.Set(Goals(8, 20, false));
    // The earlier house has 10 goals, but the one that opens the next house earns nothing: 9 * 15
    // = 135. Three goals of the asked house add 3 * 20 = 60, which gives 195.
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(1, 3), 9 * 15 + 3 * 20);
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(1, 12), 135 + 8 * 20);  // goal clamped to 8
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(0, 4), 60);
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(0, -2), 0);
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(7, 1), 135 + 20);  // house clamped to 1
}

// The goal that opens a house is left out only where there is one. An empty chain must give 0 and
// not -1 goals, so the total is just 2 * 20 = 40.
TEST_F(HouseSettingsTest, AnEmptyEarlierGoalChainIsWorthNothing) {
    AddHouse().goalsDataContainer.Set(Goals(0, 15, false));
    AddHouse().goalsDataContainer.Set(Goals(5, 20, false));
    EXPECT_EQ(container_.CalculateTrophyPointsUntilGivenGoal(1, 2), 40);
}

TEST(HouseConfigTest, LookupsOutsideTheListGiveNothing) {
    HouseConfig config;
    config.houseReferences = {"House_0", ""};
    config.streetConfigs = {{"Street0", {}, {}, 20, 20}};
    // The entry at 1 is empty, yet its index is valid: the range check looks only at the position,
    // while GetReference also looks at the content.
    EXPECT_TRUE(config.IsValidIndex(1));
    EXPECT_FALSE(config.IsValidIndex(2));
    EXPECT_FALSE(config.IsValidIndex(-1));
    ASSERT_TRUE(config.GetReference(0));
    EXPECT_EQ(config.GetReference(0)->RuntimeKey(), "House_0");
    EXPECT_FALSE(config.GetReference(1));  // an empty entry refers to nothing
    EXPECT_FALSE(config.GetReference(-1));
    EXPECT_NE(config.GetStreetConfig(0), nullptr);
    EXPECT_EQ(config.GetStreetConfig(1), nullptr);
    EXPECT_EQ(config.GetStreetConfig(-1), nullptr);
}

TEST(PetHouseActionsTest, OnlyFreeSpotsAreHandedOut) {
    platform::GameObject& house = platform::GameObject::Create("Pets");
    auto& container = house.AddComponent<PetHouseActionsContainer>();
    house::BasePetAction* busy = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto& spot =
            platform::GameObject::Create("Spot", &house.transform()).AddComponent<house::BasePetAction>();
        // Only spot 1 starts free; spots 0 and 2 are busy.
        spot.IsActionActive = i != 1;
        container.petActions.push_back(&spot);
        if (i == 0) busy = &spot;
    }
    house::BasePetAction* chosen = nullptr;
    // A single draw could hit the free spot by luck, so the draw is repeated.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(container.TryGetActionForPet(chosen));
        EXPECT_EQ(chosen, container.petActions[1]);
    }
    container.petActions[1]->IsActionActive = true;
    EXPECT_FALSE(container.TryGetActionForPet(chosen));
    // A failed call clears the output, so the caller is not left holding the spot from an earlier
    // draw.
    EXPECT_EQ(chosen, nullptr);
    (void)busy;
    platform::GameObject::Destroy(&house);
}

// The authored content: six houses, each with its settings and goal chain.
TEST(HouseContentTest, EveryHouseHasSettingsAndAStreet) {
    // The instance is shared by the whole process, so it is reset before the test to load fresh
    // content and again at the end to leave nothing behind.
    SettingsContainer::ResetForTests();
    const SettingsContainer& settings = SettingsContainer::Instance();
    ASSERT_EQ(settings.GetSettingsCount(), core::HouseIndexContainer::HousesCount);
    for (int i = 0; i < core::HouseIndexContainer::HousesCount; ++i) {
        const HouseSettings* house = settings.GetSettings(i);
        ASSERT_NE(house, nullptr) << i;
        const GoalsDataContainer* goals = house->goalsDataContainer.Get();
        ASSERT_NE(goals, nullptr) << i;
        EXPECT_FALSE(goals->goalsDataHouse.empty()) << i;
        // Every house but the last ends its chain by opening the next one.
        EXPECT_EQ(goals->goalsDataHouse.back().IsUnlockHouseGoal(),
                  i < core::HouseIndexContainer::HousesCount - 1)
            << i;
    }
    auto config = HouseConfig::Load();
    for (int i = 0; i < core::HouseIndexContainer::HousesCount; ++i) {
        EXPECT_TRUE(config->GetReference(i)) << i;
        EXPECT_NE(config->GetStreetConfig(i), nullptr) << i;
    }
    SettingsContainer::ResetForTests();
}

// The per-house settings are stored under "HouseSettingsContainer", not under their type's name.
TEST(HouseContentTest, TheSettingsContainerLoadsFromItsOwnResourceName) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hw-house-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "settings");
    // The two files differ in length, one house against two, so the count alone shows which was
    // read. Each stream is a temporary that closes at the end of its statement, so the text is on
    // disk before loading starts.
    std::ofstream(dir / "settings" / "HouseSettingsContainer.json")
        << R"({"houseSettings": [{"asset": "A"}]})";
    std::ofstream(dir / "settings" / "SettingsContainer.json")
        << R"({"houseSettings": [{"asset": "A"}, {"asset": "B"}]})";
    {
        // The content root is switched before the instance is first used, and the instance is
        // reset again inside this scope, so no later test sees settings from the temporary folder.
        platform::ScopedContentRoot root(dir);
        SettingsContainer::ResetForTests();
        EXPECT_EQ(SettingsContainer::Instance().GetSettingsCount(), 1);
        SettingsContainer::ResetForTests();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hw::house
