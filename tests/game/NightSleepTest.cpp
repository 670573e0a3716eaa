/*
 * Brings up a saved house at night and follows its one sleeper through being in bed, being taken
 * out of it and morning. Two things are checked apart: the sleep controller decides who counts as
 * a sleeper, and the person's current live action tells whether they are lying in the bed. Frames
 * advance through the loop, while the day clock is stepped by hand to reach morning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/house/HouseIndexContainer.h"
#include "core/model/DayTimeType.h"
#include "life/DaySystemController.h"
#include "life/sleep/HousePeopleSleepController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "tests/game/GameFixture.h"

using namespace hw;

namespace {

// The furnished first house (one bed, three people), entered at night.
class NightSleepTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
        // Loaded here because the tests call BootToHud afterwards, and the house has to come up
        // from this state.
        LoadSnapshot("tests/scenarios/data/furnished_house_night.json");
    }

    // The household's sleepers.
    static std::vector<people::Person*> Sleepers() {
        std::vector<people::Person*> sleepers;
        for (people::Person* person : people::HousePeopleContainer::Instance()->GetAllHousePeople())
            if (life::HousePeopleSleepController::Instance()->IsSleepPerson(person))
                sleepers.push_back(person);
        return sleepers;
    }
    static people::PersonLiveActionController& Live(const people::Person& person) {
        return *person.GetPersonController<people::PersonLiveActionController>();
    }
    static bool InBed(const people::Person& person) {
        // The current action may be null, which counts as not in bed.
        const people::BaseLiveAction* action = Live(person).CurrentAction().Value();
        return action && action->ActionType() == people::ActionType::BedSleep;
    }
};

// At night the person lies in the bed, walks back to it a second after being taken out of it, and gets up
// when morning comes.
TEST_F(NightSleepTest, ThePersonSleepsThroughTheNightAndGetsUpInTheMorning) {
    ASSERT_NE(BootToHud(), nullptr);
    auto* sleep = life::HousePeopleSleepController::Instance();
    ASSERT_NE(sleep, nullptr);
    loop.RunFor(1.0);
    const std::vector<people::Person*> sleepers = Sleepers();
    ASSERT_EQ(sleepers.size(), 1u);
    people::Person* person = sleepers.front();
    EXPECT_TRUE(InBed(*person));

    Live(*person).StopCurrentLiveAction();
    loop.RunFor(0.5);
    // The return must fall between the two checks: not yet after 0.5 s, done by 1.5 s in all.
    EXPECT_FALSE(InBed(*person));
    loop.RunFor(1.0);
    EXPECT_TRUE(InBed(*person));

    auto* clock = life::DaySystemController::Instance();
    while (clock->DayData().DayTimeType == core::DayTimeType::Night) clock->StepTime();
    // No frame has run since the last clock step, so the sleeper status must follow the clock at
    // once; leaving the bed gets another second.
    EXPECT_FALSE(sleep->IsSleepPerson(person));
    loop.RunFor(1.0);
    EXPECT_FALSE(InBed(*person));
}

}  // namespace
