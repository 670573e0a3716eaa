#include <gtest/gtest.h>

#include <vector>

#include "core/house/ICustomActions.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "life/actions/custom/BaseCustomAction.h"
#include "life/actions/custom/BornChildCustomAction.h"
#include "life/actions/custom/CarCustomAction.h"
#include "life/actions/custom/CustomActionsContainer.h"
#include "life/actions/custom/CustomActionsService.h"
#include "life/actions/custom/NewHouseCustomAction.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "tests/game/FurnishedHouseFixture.h"
#include "ui/popups/PopupManager.h"

using namespace hw;
using core::CustomActionType;

namespace {

// The first house with Ann (a woman of 35), Ben (a man of 16) and Cleo (a girl of 8).
class CustomActionsTest : public test::FurnishedHouseFixture {
  protected:
    void SetUp() override {
        FurnishedHouseFixture::SetUp();
        LoadSnapshot("tests/scenarios/data/three_people.json");
        ASSERT_NE(BootToHud(), nullptr);
        ASSERT_NE(core::ICustomActions::Current(), nullptr);
    }
    static people::Person* Person(int id) { return people::HousePeopleContainer::Instance()->GetPerson(id); }
    static life::CustomActionsContainer* Container() {
        return static_cast<life::CustomActionsService*>(core::ICustomActions::Current())->Container();
    }
    template <class T>
    static T& Action(CustomActionType type) {
        return *dynamic_cast<T*>(Container()->GetAction(type));
    }
    static float DistanceTo(const people::Person& person, const platform::Transform& point) {
        return platform::Vector3::Distance(person.transform().position(), point.position());
    }
};

// The woman listed first takes the woman's place; the scene ends after its time, not before.
TEST_F(CustomActionsTest, TheWeddingPlacesTheCoupleAndEndsAfterItsTime) {
    auto& wedding = Action<life::MarriedCustomAction>(CustomActionType::Married);
    bool done = false;
    ASSERT_TRUE(core::ICustomActions::Current()->Play(CustomActionType::Married, {Person(1), Person(2)},
                                                      [&done] { done = true; }));
    loop.RunFor(0.1);
    EXPECT_LT(DistanceTo(*Person(1), *wedding.womanPoint), 0.01f);
    EXPECT_LT(DistanceTo(*Person(2), *wedding.manPoint), 0.01f);
    EXPECT_TRUE(wedding.vfxParticle->gameObject().activeSelf());
    loop.RunFor(wedding.actionDuration - 0.5);
    EXPECT_FALSE(done);
    loop.RunFor(1.0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(wedding.vfxParticle->gameObject().activeSelf());
}

TEST_F(CustomActionsTest, TheBornChildStaysOutOfSightForTheScenesTime) {
    auto& birth = Action<life::BornChildCustomAction>(CustomActionType::BornChild);
    bool done = false;
    ASSERT_TRUE(core::ICustomActions::Current()->Play(
        CustomActionType::BornChild, {Person(2), Person(1), Person(3)}, [&done] { done = true; }));
    loop.RunFor(0.1);
    EXPECT_FALSE(Person(3)->gameObject().activeSelf());
    loop.RunFor(birth.actionDuration - 0.5);
    EXPECT_FALSE(Person(3)->gameObject().activeSelf());
    // Shown where the scene put it, before the family goes back to its own life.
    ASSERT_TRUE(loop.RunUntil([&done] { return done; }, 1.0));
    EXPECT_TRUE(Person(3)->gameObject().activeSelf());
    EXPECT_LT(DistanceTo(*Person(3), *birth.childPoint), 0.1f);
}

// The car comes from its start to its stop at its speed, waits there, and the leaving drive takes it to
// the finish, where it is removed.
TEST_F(CustomActionsTest, TheCarComesToItsStopAndIsRemovedAtTheFinish) {
    auto& car = Action<life::CarCustomAction>(CustomActionType::Car);
    const double comingSeconds =
        platform::Vector3::Distance(car.carStartPoint->position(), car.carStopPoint->position()) /
        car.carMoveSpeed;
    bool arrived = false;
    ASSERT_TRUE(core::ICustomActions::Current()->PlayCar(true, [&arrived] { arrived = true; }));
    ASSERT_NE(car.CarGj(), nullptr);
    loop.RunFor(comingSeconds - 0.3);
    EXPECT_FALSE(arrived);
    loop.RunFor(0.5);
    EXPECT_TRUE(arrived);
    EXPECT_LT(platform::Vector3::Distance(car.CarGj()->transform().position(), car.carStopPoint->position()),
              0.01f);
    bool left = false;
    ASSERT_TRUE(core::ICustomActions::Current()->PlayCar(false, [&left] { left = true; }));
    ASSERT_TRUE(loop.RunUntil([&left] { return left; }, 30.0));
    loop.RunFor(0.1);
    EXPECT_EQ(car.CarGj(), nullptr);
}

TEST_F(CustomActionsTest, AKindTheHouseHasNotIsRefused) {
    bool called = false;
    EXPECT_FALSE(core::ICustomActions::Current()->Play(CustomActionType::None, {Person(1)},
                                                       [&called] { called = true; }));
    loop.RunFor(1.0);
    EXPECT_FALSE(called);
}

}  // namespace

namespace {

// The family's arrival: the car brings them, each gets out and walks to a place, the car leaves and the
// new-house popup opens; its close ends the scene and the family goes back to its own life.
TEST_F(CustomActionsTest, TheNewHouseSceneBringsTheFamilyAndEndsWhenItsPopupCloses) {
    auto& arrival = Action<life::NewHouseCustomAction>(CustomActionType::NewHouseCustomAction);
    // The scene is played by a scripted event, which holds the selected person's idle count meanwhile.
    life::SelectInteractivePersonController::Instance()->SetActivePersonWaitActivity(false);
    bool done = false;
    ASSERT_TRUE(core::ICustomActions::Current()->Play(CustomActionType::NewHouseCustomAction, {},
                                                      [&done] { done = true; }));
    auto* popups = ui::PopupManager::Instance();
    ASSERT_TRUE(loop.RunUntil([popups] { return popups->HasActivePopup().Value(); }, 30.0));
    EXPECT_FALSE(done);
    for (int id : {1, 2, 3})
        EXPECT_LT(DistanceTo(*Person(id), *arrival.peoplePoints[static_cast<std::size_t>(id - 1)]), 0.3f);
    EXPECT_NE(arrival.carCustomAction->CarGj(), nullptr);  // on its way out
    // Its close button, once the popup takes taps.
    ASSERT_TRUE(loop.RunUntil([] { return !AnswerTopPopup().empty(); }, 5.0));
    ASSERT_TRUE(loop.RunUntil([&done] { return done; }, 5.0));
    ASSERT_TRUE(loop.RunUntil([&arrival] { return arrival.carCustomAction->CarGj() == nullptr; }, 30.0));
}

}  // namespace
