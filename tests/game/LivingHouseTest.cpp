#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/lighting/AdditionalLight.h"
#include "core/lighting/AdditionalLightController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "life/AdditionalLightManager.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "tests/game/GameFixture.h"

using namespace hw;

namespace {

// Starts in the first house whatever an earlier test of the binary left.
class LivingHouseTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
    }
};

// Every live action of the house's furniture, in house order.
std::vector<people::BaseLiveAction*> HouseActions() {
    std::vector<people::BaseLiveAction*> actions;
    house::House* current = house::HousesContainer::Instance()->CurrentHouse();
    for (house::Area* area : current->AreasController()->Areas())
        for (const auto& handler : area->RoomObjectsHandlers())
            if (house::RoomObject* piece = handler->RoomObject())
                for (house::InteractiveObject* spot : piece->InteractiveObjects)
                    if (spot)
                        for (people::BaseLiveAction* action : spot->GetComponents<people::BaseLiveAction>())
                            actions.push_back(action);
    return actions;
}

// In a furnished first house the first person (made by the first-time steps) lives on its own: it walks from
// piece to piece, and each action it takes passes Coming, Active and Completed.
TEST_F(LivingHouseTest, InAFurnishedHouseThePersonGoesFromActionToActionByItself) {
    platform::Preferences::Current().SetString(
        "AreasController_0",
        R"([{"areaType":1,"unlockedLevel":2},{"areaType":2,"unlockedLevel":2},{"areaType":3,"unlockedLevel":2},)"
        R"({"areaType":4,"unlockedLevel":2},{"areaType":5,"unlockedLevel":1},{"areaType":6,"unlockedLevel":3}])");
    ASSERT_NE(BootToHud(), nullptr);
    const std::vector<people::BaseLiveAction*> actions = HouseActions();
    ASSERT_GE(actions.size(), 6u);

    std::map<people::BaseLiveAction*, std::vector<people::ActionState>> passed;
    std::vector<platform::Subscription> watches;
    for (people::BaseLiveAction* action : actions)
        watches.push_back(action->ActionState().Subscribe(
            [&passed, action](people::ActionState state) { passed[action].push_back(state); }));
    loop.RunFor(60.0);
    for (auto& watch : watches) watch.Dispose();

    int completed = 0;
    for (const auto& [action, states] : passed) {
        std::vector<people::ActionState> run;
        for (people::ActionState state : states)
            if (state != people::ActionState::Available) run.push_back(state);
        for (std::size_t i = 0; i + 2 < run.size(); ++i)
            if (run[i] == people::ActionState::Coming && run[i + 1] == people::ActionState::Active &&
                run[i + 2] == people::ActionState::Completed)
                ++completed;
    }
    EXPECT_GE(completed, 2);
}

}  // namespace

namespace {

// The house scene keeps the set of actions people never take up on their own; house simulation passes
// them by.
TEST_F(LivingHouseTest, ActionsInTheExcludedSetAreNeverChosenByThemselves) {
    platform::Preferences::Current().SetString(
        "AreasController_0",
        R"([{"areaType":1,"unlockedLevel":2},{"areaType":2,"unlockedLevel":2},{"areaType":3,"unlockedLevel":2},)"
        R"({"areaType":4,"unlockedLevel":2},{"areaType":5,"unlockedLevel":1},{"areaType":6,"unlockedLevel":3}])");
    ASSERT_NE(BootToHud(), nullptr);
    auto* excluded = people::NotForHouseSimulationActionsContainer::Instance();
    ASSERT_NE(excluded, nullptr);
    const std::vector<people::BaseLiveAction*> actions = HouseActions();
    const house::InteractiveObject* allowed = actions.back()->InteractiveObject();
    for (people::BaseLiveAction* action : actions)
        if (action->InteractiveObject() != allowed) excluded->AddLiveAction(action);

    int comingToAllowed = 0, comingToExcluded = 0;
    std::vector<platform::Subscription> watches;
    for (people::BaseLiveAction* action : actions)
        watches.push_back(action->ActionState().Subscribe([&, action](people::ActionState state) {
            if (state != people::ActionState::Coming) return;
            ++(action->InteractiveObject() == allowed ? comingToAllowed : comingToExcluded);
        }));
    comingToAllowed = comingToExcluded = 0;  // what was under way when the set was made does not count
    loop.RunFor(60.0);
    for (auto& watch : watches) watch.Dispose();
    EXPECT_GE(comingToAllowed, 1);
    EXPECT_EQ(comingToExcluded, 0);
}

}  // namespace

namespace {

// Every room of the house brings its fill light, and the room and its furniture take it.
TEST_F(LivingHouseTest, EveryRoomHasItsFillLightAndItsFurnitureTakesIt) {
    platform::Preferences::Current().SetString("AreasController_0", R"([{"areaType":1,"unlockedLevel":2}])");
    ASSERT_NE(BootToHud(), nullptr);
    auto* lights = life::AdditionalLightManager::Instance();
    ASSERT_NE(lights, nullptr);
    house::House* current = house::HousesContainer::Instance()->CurrentHouse();
    for (house::Area* area : current->AreasController()->Areas()) {
        core::AdditionalLight* light = lights->GetAdditionLight(area->AreaType());
        ASSERT_NE(light, nullptr) << core::EnumName(area->AreaType());
        EXPECT_EQ(area->GetComponent<core::AdditionalLightController>()->BoundLight(), light);
        for (const auto& handler : area->RoomObjectsHandlers())
            EXPECT_EQ(handler->RoomObject()->GetComponent<core::AdditionalLightController>()->BoundLight(),
                      light);
    }
}

}  // namespace
