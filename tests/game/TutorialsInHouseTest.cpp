#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "events/GraphsActionSystemController.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "life/P2PActionsController.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/house_events/SituationInteractiveObject.h"
#include "life/hudflow/MainPersonFactory.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "tutorials/house/TutorialUnlockNewHouse.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/PersonSituationTimerView.h"
#include "ui/views/SituationActionView.h"
#include "work/locations/LocationsPointView.h"
#include "work/locations/LocationsPopupController.h"

namespace hw::test {
namespace {

class TutorialsInHouseTest : public GameFixture {
  protected:
    // Whether the tutorial hand is shown over the HUD button at the path.
    static bool HandOn(const std::string& path) {
        ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
        platform::GameObject* node = platform::UiQuery::Find(path);
        return hand && node && HandOn(*node);
    }
    static bool HandOn(const platform::GameObject& node) {
        ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
        return hand && hand->gameObject().activeInHierarchy() && hand->Point() == &node.transform();
    }
    static int State(const std::string& name) {
        return platform::Preferences::Current().GetInt("Tutorial_" + name + "_Done", 0);
    }
    static void SetDue(const std::string& name) {
        platform::Preferences::Current().SetInt("Tutorial_" + name + "_Done", 1);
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

// The new-house hint is never over a scripted event: the hand goes while one plays and comes back after.
TEST_F(TutorialsInHouseTest, TheNewHouseHintStepsAsideForAScriptedEvent) {
    LoadSnapshot("tests/scenarios/data/trophy_milestone_due.json");
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(8.0);
    auto hint = game::HouseScope()->Resolve<tutorials::TutorialUnlockNewHouse>();
    ASSERT_TRUE(hint->IsHintShown());
    ASSERT_TRUE(ClickWhenClickable("GameScreen/EventButton"));
    auto* graphs = events::GraphsActionSystemController::Instance();
    ASSERT_TRUE(loop.RunUntil([&] { return graphs->IsGraphActive().Value(); }, 5.0));
    EXPECT_FALSE(HandOn("GameScreen/TrophyRoadButton"));
    ASSERT_TRUE(AnswerUntilTheEventEnds(*graphs));
    ASSERT_TRUE(loop.RunUntil([&] { return HandOn("GameScreen/TrophyRoadButton"); }, 5.0));
}

// A person joins the household: the tour points at the family button, into the family popup, then opens
// the person-to-person menu on the newcomer and ends with the hand on its select-person button.
TEST_F(TutorialsInHouseTest, APersonWhoJoinsGetsTheTourEndingOnThePersonToPersonMenu) {
    LoadSnapshot("tests/scenarios/data/one_person.json");
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(8.0);
    auto people = game::GlobalLifetimeScope::Root()->Resolve<people::AllPeopleDataContainer>();
    const int id = life::CreateMainPerson(*people);
    people::HousePeopleContainer::Instance()->AddHousePerson(id, true);
    people::Person* newcomer = people::HousePeopleContainer::Instance()->GetPerson(id);
    ASSERT_NE(newcomer, nullptr);

    ASSERT_TRUE(loop.RunUntil([&] { return HandOn("GameScreen/PersonButton"); }, 5.0));
    EXPECT_EQ(State("NewPerson"), 2) << "remembered once it starts";
    ASSERT_TRUE(ClickWhenClickable("GameScreen/PersonButton"));
    ASSERT_TRUE(loop.RunUntil([&] { return HandOn("Popups/SelectPersonPopup/Close"); }, 10.0));
    ASSERT_TRUE(ClickWhenClickable("Popups/SelectPersonPopup/Close"));

    auto* p2p = life::P2PActionsController::Instance();
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            platform::Button* select = p2p->GetSelectPersonActionViewForTutorial();
            return select && HandOn(select->gameObject());
        },
        5.0));
    ASSERT_TRUE(p2p->LastActivationTouch().has_value());
    EXPECT_EQ(p2p->LastActivationTouch()->person, newcomer) << "the menu is the newcomer's";
    EXPECT_FALSE(p2p->LastActivationTouch()->isBusyPerson);
}

// The locations: the hand on the button, and once it is pressed, on the first house's point in the
// popup; the first house's rent starts with it.
TEST_F(TutorialsInHouseTest, TheLocationsTutorialGoesOnIntoThePopupAndStartsTheFirstHousesRent) {
    LoadSnapshot("tests/scenarios/data/rent_second_house.json");
    platform::Preferences::Current().DeleteKey("RentData_0");
    SetDue("Locations");
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(loop.RunUntil([&] { return HandOn("GameScreen/LocationsButton"); }, 10.0));
    EXPECT_FALSE(platform::Preferences::Current().HasKey("RentData_0"));
    ASSERT_TRUE(ClickWhenClickable("GameScreen/LocationsButton"));
    auto locations = game::HouseScope()->Resolve<work::LocationsPopupController>();
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            work::LocationsPointView* first = locations->TutorialLocationsPointView();
            return first && HandOn(first->gameObject());
        },
        5.0));
    EXPECT_TRUE(platform::Preferences::Current().HasKey("RentData_0"));
    EXPECT_EQ(State("Locations"), 2);
}

// The situations: the first one is played at once, as the tutorial's (a sure fix by the person, no video
// way), with the hand on its ring and then on the person's way to fix it.
TEST_F(TutorialsInHouseTest, TheSituationsTutorialPlaysTheFirstSituationAndPointsTheWayToFixIt) {
    LoadSnapshot("tests/scenarios/data/situations_unlocked.json");
    SetDue("Situations");
    ASSERT_NE(BootToHud(), nullptr);
    auto* situations = life::SituationHouseAction::Instance();
    ASSERT_NE(situations, nullptr);
    ASSERT_TRUE(
        loop.RunUntil([&] { return situations->CurrentSituationInteractiveObject() != nullptr; }, 5.0))
        << "forced, without the loop's start delay";
    life::SituationInteractiveObject* object = situations->CurrentSituationInteractiveObject();
    EXPECT_EQ(State("Situations"), 2);
    ASSERT_TRUE(loop.RunUntil(
        [&] { return object->TimerView() && HandOn(object->TimerView()->actionsButton->gameObject()); },
        3.0));
    // The oldest person can fix it.
    auto* selection = life::SelectInteractivePersonController::Instance();
    selection->SetPersonActive(people::HousePeopleContainer::Instance()->GetAllHousePeople().front());
    ASSERT_TRUE(object->TimerView()->actionsButton->Click());
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            ui::SituationActionView* view = object->TryGetViewForTutorial();
            return view && HandOn(view->Button->gameObject());
        },
        3.0));
    EXPECT_EQ(object->OptionViews().size(), 1u) << "no video way in the tutorial";
}

// The needs: the first need is played at once, as the tutorial's.
TEST_F(TutorialsInHouseTest, TheNeedsTutorialPlaysTheFirstNeedAtOnce) {
    LoadSnapshot("tests/scenarios/data/needs_unlocked.json");
    SetDue("Needs");
    ASSERT_NE(BootToHud(), nullptr);
    auto* needs = life::PersonNeedsHouseAction::Instance();
    ASSERT_NE(needs, nullptr);
    ASSERT_TRUE(loop.RunUntil([&] { return needs->IsActive().Value(); }, 5.0))
        << "forced, without the loop's start delay";
    EXPECT_EQ(State("Needs"), 2);
    EXPECT_EQ(life::SelectInteractivePersonController::Instance()->ActivePerson(), needs->NeedPerson())
        << "the tutorial's need selects its person";
}

}  // namespace
}  // namespace hw::test
