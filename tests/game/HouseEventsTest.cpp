#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "debug/CheatsSituations.h"
#include "debug/IHouseActionsCheat.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "game/GlobalLifetimeScope.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "hud/StatChangeView.h"
#include "hud/StatChangeVisualController.h"
#include "life/DaySystemController.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/interaction/INeedActions.h"
#include "life/interaction/PersonActionResolver.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "progression/TrophyRoadController.h"
#include "tests/game/FurnishedHouseFixture.h"
#include "ui/views/PersonActionProgressView.h"

using namespace hw;
using platform::AnalyticsEvent;
using platform::AnalyticsSdk;
using platform::Preferences;

namespace {

class HouseEventsTest : public test::FurnishedHouseFixture {
  protected:
    static void UnlockNeeds() { Unlock(core::TrophyRoadUnlockFeatureType::Needs); }
    static std::vector<std::string> NeedStates() { return States("needs"); }
    bool NeedOpens(double seconds) {
        return loop.RunUntil(
            [] {
                auto* needs = life::PersonNeedsHouseAction::Instance();
                return needs && needs->IsActive().Value();
            },
            seconds);
    }
};

// With needs open on the trophy road, a need shows its bubble over a person after the loop's delay; the
// person sent to the wanted piece in time gets the need's money, the analytics hear "needs", and the loop
// has moved on in its saved record.
TEST_F(HouseEventsTest, ANeedFulfilledInTimePaysAndTheLoopMovesOn) {
    ASSERT_NE(BootToHud(), nullptr);
    UnlockNeeds();
    ASSERT_TRUE(NeedOpens(90.0));
    auto* needs = life::PersonNeedsHouseAction::Instance();
    people::Person* person = needs->NeedPerson();
    people::BaseLiveAction* action = needs->CurrentNeedsAction();
    ASSERT_NE(person, nullptr);
    ASSERT_NE(action, nullptr);
    ASSERT_NE(needs->Bubble(), nullptr);
    EXPECT_TRUE(needs->IsNeedAction(action, person));
    const life::NeedsData* data = needs->GetNeedData(action->ActionType());
    ASSERT_NE(data, nullptr);

    auto money = game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();
    const int before = money->Money().Value();
    // What the action menu does when the player sends the need person there.
    person->GetPersonController<people::PersonLiveActionController>()->DoAction(action, true, data->duration);
    ASSERT_TRUE(loop.RunUntil([needs] { return !needs->IsActive().Value(); }, 60.0));
    EXPECT_EQ(money->Money().Value(), before + data->addMoney);
    EXPECT_EQ(NeedStates(), (std::vector<std::string>{"start", "complete_success_Success"}));
    // The need's stat reward floats its card over the person.
    if (!data->statsReward.statsData.empty()) {
        auto cards = game::HouseScope()->Resolve<hud::StatChangeVisualController>();
        ASSERT_NE(cards->CurrentView(), nullptr);
        EXPECT_EQ(cards->CurrentView()->gameObject().name(), "StatChangeView");
    }
    EXPECT_EQ(life::HouseActionsLoopService::Instance()->InteractiveIndex(), 1);
    EXPECT_NE(
        Preferences::Current().GetString("InteractiveGameplayLoop_house0").find(R"("interactiveIndex":1)"),
        std::string::npos);
}

// The player's order from the furniture's action menu answers the need: the need person does the wanted
// action for the need's own time, and the need pays and reports "needs".
TEST_F(HouseEventsTest, AnOrderFromTheActionMenuFulfilsTheNeed) {
    ASSERT_NE(BootToHud(), nullptr);
    UnlockNeeds();
    ASSERT_TRUE(NeedOpens(90.0));
    auto* needs = life::PersonNeedsHouseAction::Instance();
    EXPECT_EQ(life::INeedActions::Current(), needs);
    people::Person* person = needs->NeedPerson();
    people::BaseLiveAction* action = needs->CurrentNeedsAction();
    ASSERT_NE(person, nullptr);
    ASSERT_NE(action, nullptr);
    const life::NeedsData* data = needs->GetNeedData(action->ActionType());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(needs->NeedDuration(action), data->duration);

    auto money = game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();
    const int before = money->Money().Value();
    life::PersonInteractiveActionsController::Instance()->DoActionAndHandleProgress(action, person, true);
    ASSERT_TRUE(loop.RunUntil(
        [action] { return action->ActionState().Value() == people::ActionState::Active; }, 30.0));
    EXPECT_EQ(action->ActionDuration(), data->duration);
    ASSERT_TRUE(loop.RunUntil([needs] { return !needs->IsActive().Value(); }, 60.0));
    EXPECT_EQ(money->Money().Value(), before + data->addMoney);
    EXPECT_EQ(NeedStates(), (std::vector<std::string>{"start", "complete_success_Success"}));
}

// Over thirty days of the day clock, needs keep coming: each one ends (fulfilled, run out or called off by
// nightfall) and the next follows, so no need ever holds the loop.
TEST_F(HouseEventsTest, OverThirtyDaysHouseEventsKeepComing) {
    ASSERT_NE(BootToHud(), nullptr);
    UnlockNeeds();
    auto clock = game::GlobalLifetimeScope::Root()->Resolve<life::DaySystemController>();
    int opened = 0, openedInTheLastTenDays = 0;
    bool wasActive = false;
    while (clock->DayData().DayNumber < 30) {
        for (int i = 0; i < 20; ++i) {
            loop.RunFor(1.0);
            const bool active = life::PersonNeedsHouseAction::Instance()->IsActive().Value();
            if (active && !wasActive) {
                ++opened;
                if (clock->DayData().DayNumber >= 20) ++openedInTheLastTenDays;
            }
            wasActive = active;
        }
        clock->StepTime();
    }
    const std::vector<std::string> states = NeedStates();
    int ended = 0;
    for (const std::string& state : states)
        if (state.rfind("complete_success_", 0) == 0) ++ended;
    EXPECT_GE(opened, 8);  // about one every three days with every house's needs and situations
    EXPECT_GE(openedInTheLastTenDays, 2);
    EXPECT_GE(ended, opened - 1);
}

// The developer panel's situation player makes the chosen kind due at once: a need opens without waiting
// for the cycle.
TEST_F(HouseEventsTest, TheSituationPlayerStartsANeedAtOnce) {
    game::AllowDebugPanel(true);
    ASSERT_NE(BootToHud(), nullptr);
    UnlockNeeds();
    auto* player = platform::FindObjectOfType<debug::CheatsSituations>(true);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->houseActions, nullptr);

    EXPECT_EQ(player->houseActions->ForcePlayAction(life::InteractiveType::Needs),
              debug::CheatActionResult::Success);
    EXPECT_TRUE(NeedOpens(2.0));
    // One event at a time.
    EXPECT_EQ(player->houseActions->ForcePlayAction(life::InteractiveType::Needs),
              debug::CheatActionResult::Failed);
    game::AllowDebugPanel(false);
}

int AgeOf(const people::Person& person) {
    const int id = people::HousePeopleContainer::Instance()->GetPersonId(person);
    return people::AllPeopleDataContainer::Instance()
        ->GetPersonDataContainer(id)
        ->AllPersonData()
        ->personMainData->age;
}

// An action the selected person may not take (the computer is for 13 and older) goes to the first house-mate
// who can; one that the selected person can take stays theirs.
TEST_F(HouseEventsTest, AnActionTheSelectedPersonCannotDoGoesToAHouseMateWhoCan) {
    LoadSnapshot("tests/scenarios/data/three_people.json");
    ASSERT_NE(BootToHud(), nullptr);
    people::BaseLiveAction* computer = nullptr;
    for (house::Area* area : house::HousesContainer::Instance()->CurrentHouse()->AreasController()->Areas())
        for (const auto& handler : area->RoomObjectsHandlers())
            if (house::RoomObject* piece = handler->RoomObject())
                for (house::InteractiveObject* spot : piece->InteractiveObjects)
                    for (people::BaseLiveAction* action : spot->GetComponents<people::BaseLiveAction>())
                        if (action->ActionType() == people::ActionType::ComputerWork) computer = action;
    ASSERT_NE(computer, nullptr);
    people::Person* child = nullptr;
    for (people::Person* person : people::HousePeopleContainer::Instance()->GetAllHousePeople())
        if (AgeOf(*person) < 13) child = person;
    ASSERT_NE(child, nullptr);

    const std::vector<people::Person*> house = people::HousePeopleContainer::Instance()->GetAllHousePeople();
    const auto nobodyBusy = [](const people::Person*) { return false; };
    const life::PersonActionResolveResult result =
        life::PersonActionResolver::Resolve(*computer, child, house, nobodyBusy);
    ASSERT_EQ(result.status, life::PersonActionResolveStatus::Success);
    ASSERT_NE(result.person, nullptr);
    EXPECT_NE(result.person, child);
    EXPECT_GE(AgeOf(*result.person), 13);
    EXPECT_EQ(life::PersonActionResolver::Resolve(*computer, result.person, house, nobodyBusy).person,
              result.person);
}

// A cut scene due in the cycle plays the next event of the cut-scene category; when it ends the loop moves
// on and the next cut scene finds nothing left to play.
TEST_F(HouseEventsTest, ACutScenePlaysItsCategorysEventAndTheLoopMovesOn) {
    ASSERT_NE(BootToHud(), nullptr);
    game::GlobalLifetimeScope::Root()->Resolve<progression::TrophyRoadController>()->UnlockFeature(
        core::TrophyRoadUnlockFeatureType::CutScene);
    auto* houseLoop = life::HouseActionsLoopService::Instance();
    const int index = houseLoop->InteractiveIndex();
    ASSERT_TRUE(houseLoop->TryForceAction(life::InteractiveType::CutScene));
    auto& graphs = *events::GraphsActionSystemController::Instance();
    ASSERT_TRUE(loop.RunUntil(
        [&] { return graphs.IsGraphActive().Value() && graphs.ActiveGraph()->name() == "CutScene_Postcard"; },
        5.0));
    ASSERT_TRUE(AnswerUntilTheEventEnds(graphs));
    loop.RunFrames(2);
    EXPECT_EQ(houseLoop->CurrentAction(), nullptr);
    EXPECT_EQ(houseLoop->InteractiveIndex(), index + 1);
    EXPECT_TRUE(loop.RunUntil([] { return GoButton() != nullptr; }, 5.0));
}

}  // namespace
