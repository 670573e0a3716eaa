/*
 * Checks what a tap or a selection does when something other than the action menu or a walk has a
 * claim on it: a ghost, the broken piece of a situation, a pet, or a person who is asleep. Each
 * fake publishes itself when built and withdraws when destroyed, so the selection controller finds
 * it without being handed it. The tests act through the fixture and then look at the fakes'
 * counters and at the person's current action, which stays null when no walk was ordered.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "life/interaction/GhostObject.h"
#include "life/interaction/ICurrentSituation.h"
#include "life/interaction/IPersonSleep.h"
#include "life/interaction/IPetTaps.h"
#include "tests/life/HouseMenuFixture.h"

namespace hw::life {
namespace {

using namespace hw::life::test_support;

// A situation that broke the fixture's piece, with the people standing at it.
class FakeSituation : public ICurrentSituation {
  public:
    // Declared as a local in a test, it is withdrawn before the fixture takes the scene down.
    FakeSituation() { Publish(this); }
    ~FakeSituation() override { Withdraw(this); }
    bool IsActive() const override { return active; }
    house::InteractiveObject* InteractiveObjectToBreak() const override { return broken; }
    bool IsPersonAtSituation(const people::Person* person) const override { return atIt.count(person) > 0; }
    void ShowTooltip(const std::string& text) override { tooltips.push_back(text); }
    void HandlePersonClick() override { ++clicks; }

    bool active = true;
    house::InteractiveObject* broken = nullptr;
    std::set<const people::Person*> atIt;
    std::vector<std::string> tooltips;
    int clicks = 0;
};

class FakePets : public IPetTaps {
  public:
    FakePets() { Publish(this); }
    ~FakePets() override { Withdraw(this); }
    // Only a hit on an object named "Pet" is taken; false leaves the tap to other handling.
    bool TryHandlePetClick(platform::GameObject& hit) override {
        if (hit.name() != "Pet") return false;
        ++clicks;
        return true;
    }
    int clicks = 0;
};

class FakeSleep : public IPersonSleep {
  public:
    FakeSleep() { Publish(this); }
    ~FakeSleep() override { Withdraw(this); }
    bool IsSleepPerson(const people::Person* person) const override { return asleep.count(person) > 0; }
    std::set<const people::Person*> asleep;
};

class HouseTapBranchesTest : public HouseMenuFixture {
  protected:
    // A tappable box on the floor.
    static GameObject& Thing(const std::string& name, Vector3 at) {
        GameObject& thing = GameObject::Create(name);
        thing.transform().SetPosition(at);
        thing.AddComponent<platform::BoxCollider>().SetCenter({0, 0.5f, 0});
        return thing;
    }
};

TEST_F(HouseTapBranchesTest, ATapOnTheGhostCatchesItAndGoesNoFurther) {
    Person& ann = AddPerson(1, {0, 0, 0});
    // With an active person, a tap that got past the ghost would become a walk order, so the null
    // action below shows that it stopped there.
    selection_->SetPersonActive(&ann);
    auto& ghost = Thing("Ghost", {-4, 0, 0}).AddComponent<GhostObject>();
    int clicks = 0;
    ghost.OnClick().Add([&clicks] { ++clicks; });
    Tap({-4, 0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Live(ann).CurrentAction().Value(), nullptr);  // no walk there
}

TEST_F(HouseTapBranchesTest, ThePiecesOfARunningSituationAnswerItsTapsAndHoldThePeopleAtIt) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {3, 0, 0});
    selection_->SetPersonActive(&ann);
    FakeSituation situation;
    situation.broken = object_;
    object_->SetBrokenFlag(true);
    Tap({0, 0, 5});
    EXPECT_EQ(situation.clicks, 1);
    EXPECT_FALSE(menu_.IsActive());

    situation.atIt.insert(&ann);
    EXPECT_TRUE(selection_->IsPersonBusy(&ann));
    EXPECT_FALSE(selection_->IsPersonBusy(&ben));
    selection_->gameObject().GetComponent<InteractivePersonController>()->characterBusyTooltip =
        platform::LocalizedString("UITable", "tooltips_tutorial_character_busy");
    // Ann now stands at the situation, so this tap is answered with a tooltip instead of a click:
    // clicks stays at 1.
    Tap({0, 0, 5});
    EXPECT_EQ(situation.clicks, 1);
    ASSERT_EQ(situation.tooltips.size(), 1u);

    // While the Situations feature is locked the broken piece is only a piece, and opens nothing.
    situation.active = false;
    // Ann is still in atIt, so the last check shows that an inactive situation holds no one.
    Tap({0, 0, 5});
    EXPECT_EQ(situation.clicks, 1);
    EXPECT_FALSE(menu_.IsActive());
    EXPECT_FALSE(selection_->IsPersonBusy(&ann));
}

TEST_F(HouseTapBranchesTest, APetTakesATapThatHitsIt) {
    Person& ann = AddPerson(1, {0, 0, 0});
    selection_->SetPersonActive(&ann);
    FakePets pets;
    Thing("Pet", {-4, 0, 0});
    Tap({-4, 0, 0});
    EXPECT_EQ(pets.clicks, 1);
    EXPECT_EQ(Live(ann).CurrentAction().Value(), nullptr);
    // This second tap shows that Ann can walk, so the null action above was the pet's doing.
    Tap({-4, 0, 4});  // the floor: a walk order
    EXPECT_EQ(pets.clicks, 1);
    EXPECT_NE(Live(ann).CurrentAction().Value(), nullptr);
}

TEST_F(HouseTapBranchesTest, ASleepingPersonSleepsOnWhenSelectedOrLeft) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {3, 0, 0});
    FakeSleep sleep;
    sleep.asleep.insert(&ann);
    // The action starts before the selection, so the check after it shows that selecting Ann did
    // not break it off.
    Live(ann).DoAction(actions_[0], true, 100);
    selection_->SetPersonActive(&ann);
    EXPECT_EQ(Live(ann).CurrentAction().Value(), actions_[0]);
    selection_->SetPersonActive(&ben);
    EXPECT_FALSE(selection_->HasOldPersonWatch(&ann));
    EXPECT_FALSE(Live(ann).IsInHouseSimulation());
}

}  // namespace
}  // namespace hw::life
