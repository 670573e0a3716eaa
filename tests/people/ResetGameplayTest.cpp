#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/house/ILoseResetParticipant.h"
#include "people/household/ResetGameplayController.h"
#include "platform/runtime/Preferences.h"

using hw::core::HouseIndexContainer;
using hw::core::LoseResetParticipant;
using hw::people::ResetGameplayController;
using hw::platform::Preferences;

namespace {

// A lose reset over participants that journal themselves, on a store that reads back what was flushed.
class ResetGameplayTest : public ::testing::Test {
  protected:
    ResetGameplayTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        HouseIndexContainer::ResetForTests();
    }
    ~ResetGameplayTest() override {
        HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    ResetGameplayController Make() {
        ResetGameplayController::Participants participants;
        for (const char* name : {"money", "household", "people", "categories", "day"})
            participants.push_back(std::make_shared<LoseResetParticipant>([this, name] {
                // The restart flag is stored before anything else is reset.
                journal_.push_back(
                    std::string(name) +
                    (Preferences::Current().GetInt("IsRestartGameplay") == 1 ? "" : " (no restart flag)"));
            }));
        return ResetGameplayController(std::move(participants));
    }

    std::vector<std::string> journal_;
};

TEST_F(ResetGameplayTest, ALoseResetsEveryPartInOrderCountsItAndKeepsTheReachedHouse) {
    Preferences::Current().SetInt("HouseId", 2);
    HouseIndexContainer::Instance().SetHouseIndex(0);  // visiting an earlier house
    ResetGameplayController reset = Make();
    reset.Setup();
    EXPECT_EQ(reset.LoseIndex(), 0);

    reset.SetupLose(true);
    EXPECT_EQ(journal_, (std::vector<std::string>{"money", "household", "people", "categories", "day"}));
    EXPECT_EQ(reset.LoseIndex(), 1);
    EXPECT_EQ(Preferences::Current().GetInt("LoseIndex"), 1);
    EXPECT_TRUE(reset.IsRestartGameplay());
    EXPECT_TRUE(reset.IsLose);
    EXPECT_EQ(HouseIndexContainer::Instance().HouseIndex(), 2);
    EXPECT_FALSE(Preferences::Current().HasUnsavedChanges());

    // The repeat while the house reloads counts nothing and leaves the flag down.
    reset.SetupLose(false);
    EXPECT_EQ(journal_.size(), 10u);
    EXPECT_EQ(reset.LoseIndex(), 1);
    EXPECT_EQ(Preferences::Current().GetInt("LoseIndex"), 1);
    EXPECT_FALSE(reset.IsLose);

    // A later run of the game reads the count again; the next lose makes it two.
    ResetGameplayController next = Make();
    next.Setup();
    EXPECT_EQ(next.LoseIndex(), 1);
    next.SetupLose(true);
    EXPECT_EQ(Preferences::Current().GetInt("LoseIndex"), 2);
}

struct RestartFlagCase {
    const char* name;
    bool stored;
    int value;
    bool restart;
};

class RestartFlagTest : public ResetGameplayTest, public ::testing::WithParamInterface<RestartFlagCase> {};

// Only a stored 1 restarts the family.
TEST_P(RestartFlagTest, OnlyAStoredOneMeansARestart) {
    if (GetParam().stored) Preferences::Current().SetInt("IsRestartGameplay", GetParam().value);
    EXPECT_EQ(Make().IsRestartGameplay(), GetParam().restart);
}

INSTANTIATE_TEST_SUITE_P(Values, RestartFlagTest,
                         ::testing::Values(RestartFlagCase{"Absent", false, 0, false},
                                           RestartFlagCase{"Zero", true, 0, false},
                                           RestartFlagCase{"One", true, 1, true},
                                           RestartFlagCase{"Two", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
