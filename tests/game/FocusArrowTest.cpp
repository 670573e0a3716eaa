/*
 * Checks when the focus arrow is shown and which piece of furniture it points at. SetUp loads a
 * household, boots, unlocks needs and waits for one to open, so each test starts with a person who
 * wants a piece. The tests then change one thing at a time, the selected person, a one-off focus
 * or an open menu, and run the loop briefly before reading the controller. The need runs out with
 * loop time, so the waits inside a test have to stay shorter than it.
 */
#include <gtest/gtest.h>

#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/rooms/InteractiveObject.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/interaction/InteractiveFocusController.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/FurnishedHouseFixture.h"

using namespace hw;

namespace {

// The first house with its three people, and a need open.
class FocusArrowTest : public test::FurnishedHouseFixture {
  protected:
    void SetUp() override {
        FurnishedHouseFixture::SetUp();
        // Loaded before the boot, so the game starts from it.
        LoadSnapshot("tests/scenarios/data/three_people.json");
        ASSERT_NE(BootToHud(), nullptr);
        Unlock(core::TrophyRoadUnlockFeatureType::Needs);
        // The action may not exist yet, so the pointer is tested before its state.
        ASSERT_TRUE(loop.RunUntil([] { return Needs() && Needs()->IsActive().Value(); }, 90.0));
        ASSERT_NE(Focus(), nullptr);
    }
    static life::PersonNeedsHouseAction* Needs() { return life::PersonNeedsHouseAction::Instance(); }
    static life::InteractiveFocusController* Focus() { return life::InteractiveFocusController::Instance(); }
    // Usable while a need is current, which SetUp waits for.
    static house::InteractiveObject* Wanted() { return Needs()->CurrentNeedsAction()->InteractiveObject(); }
    static void Select(people::Person* person) {
        life::SelectInteractivePersonController::Instance()->SetPersonActive(person);
    }
    // The first person in the house who does not have the need; null if that person lives alone.
    static people::Person* SomeoneElse() {
        for (people::Person* person : people::HousePeopleContainer::Instance()->GetAllHousePeople())
            if (person != Needs()->NeedPerson()) return person;
        return nullptr;
    }
    static float ArrowToWanted() {
        return platform::Vector3::Distance(Focus()->focusArrowRoot->transform().position(),
                                           life::InteractiveFocusController::ArrowPoint(*Wanted()));
    }
};

// The arrow stands over the wanted piece while the need's person is the selected one.
TEST_F(FocusArrowTest, TheArrowFollowsTheNeedsPersonBeingSelected) {
    Select(Needs()->NeedPerson());
    loop.RunFor(0.1);
    ASSERT_TRUE(Focus()->IsArrowShown());
    EXPECT_EQ(Focus()->FocusedObject(), Wanted());
    EXPECT_LT(ArrowToWanted(), 0.01f);
    Select(SomeoneElse());
    loop.RunFor(0.1);
    EXPECT_FALSE(Focus()->IsArrowShown());
    Select(Needs()->NeedPerson());
    loop.RunFor(0.1);
    EXPECT_TRUE(Focus()->IsArrowShown());
    // The need over (run out), the arrow goes.
    ASSERT_TRUE(loop.RunUntil([] { return !Needs()->IsActive().Value(); }, 60.0));
    // The need has just ended; a moment more lets the arrow react.
    loop.RunFor(0.1);
    EXPECT_FALSE(Focus()->IsArrowShown());
}

// A hint's one-off focus takes the arrow to its piece and, when it is over, the arrow comes back to the
// need's piece.
TEST_F(FocusArrowTest, AHintTakesTheArrowAwayAndItComesBack) {
    Select(Needs()->NeedPerson());
    house::InteractiveObject* other = nullptr;
    // Runs to the end without a break, so the last matching piece is taken. It must differ from
    // the wanted one, or the arrow's move could not be told from staying.
    for (auto* object : platform::FindObjectsOfType<house::InteractiveObject>())
        if (object != Wanted() && object->CanInteract) other = object;
    ASSERT_NE(other, nullptr);
    bool arrived = false;
    Focus()->Focus(other, [&arrived] { arrived = true; });
    // Slightly longer than the camera's move, so the callback has come while the one-off focus
    // still holds.
    loop.RunFor(life::InteractiveFocusController::kCameraSeconds + 0.2);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(Focus()->FocusedObject(), other);
    EXPECT_TRUE(Focus()->IsArrowShown());
    // Added to the wait above, this passes the one-off time whether it counts from the call or
    // from the arrival.
    loop.RunFor(life::InteractiveFocusController::kOneOffSeconds);
    // Had the need run out meanwhile, the arrow would have nothing to come back to.
    ASSERT_TRUE(Needs()->IsActive().Value());
    EXPECT_EQ(Focus()->FocusedObject(), Wanted());
    EXPECT_LT(ArrowToWanted(), 0.01f);
}

TEST_F(FocusArrowTest, AnOpenMenuHidesTheArrow) {
    Select(Needs()->NeedPerson());
    loop.RunFor(0.1);
    ASSERT_TRUE(Focus()->IsArrowShown());
    // The need and the selected person stay as they were, so the menu alone accounts for the arrow
    // going.
    life::PersonInteractiveActionsController::Instance()->Activate(Wanted());
    loop.RunFor(0.1);
    EXPECT_FALSE(Focus()->IsArrowShown());
}

}  // namespace
