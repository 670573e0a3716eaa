#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "house/rooms/InteractiveObject.h"
#include "life/actions/ChaseFullyAnimatedInteractiveObjectSetup.h"
#include "life/actions/ChaseInteractiveObjectSetup.h"
#include "life/actions/ChaseP2PActionController.h"
#include "life/actions/InteractiveObjectsHolder.h"
#include "life/actions/P2PActionsSettings.h"
#include "life/actions/SexInteractiveObjectSetup.h"
#include "life/actions/SexP2PActionController.h"
#include "life/actions/SexRelatedInteractiveObjectsHolder.h"
#include "tests/life/HouseMenuFixture.h"

namespace hw::life {
namespace {

using namespace hw::life::test_support;

P2PActionSettings Kind(const char* kind, float duration) {
    P2PActionSettings settings;
    settings.kind = kind;
    settings.actionAnalyticsId = kind;
    settings.actionName = kind;
    settings.totalDuration = duration;
    return settings;
}

// The actions that take places of the house, on the menu fixture's floor (people there are of one age and
// men).
class PlacedP2PActionsTest : public HouseMenuFixture {
  protected:
    P2PActionsController& UseActions(std::vector<P2PActionSettings> actions) {
        P2PActionsSettings settings;
        settings.controllers = std::move(actions);
        p2p_.reset();
        p2p_ = std::make_shared<P2PActionsController>(nullptr, nullptr, settings);
        selection_->SetP2PActionsController(p2p_);
        return *p2p_;
    }
    // A place for two at x, its one object to check the fixture's piece when guarded.
    SexInteractiveObjectSetup& Bed(const char* name, float x, int priority, bool guarded,
                                   InteractionSide maleSide = InteractionSide::Any) {
        GameObject& root = GameObject::Create(name);
        root.transform().SetPosition({x, 0, -4});
        auto& setup = root.AddComponent<SexInteractiveObjectSetup>();
        setup.Priority = priority;
        setup.MaleInteractionSide = maleSide;
        if (guarded) setup.InteractiveObjectsToCheckAvailability = {object_};
        GameObject& holder = GameObject::Create("Holder", &root.transform());
        holder.SetActive(false);
        auto& sides = holder.AddComponent<SexRelatedInteractiveObjectsHolder>();
        sides.spots = {{SexRelatedInteractiveObjectsHolder::kLeft, {-0.5f, 0, 0}, 90},
                       {SexRelatedInteractiveObjectsHolder::kRight, {0.5f, 0, 0}, -90}};
        setup.interactiveObjectsHolder = &sides;
        return setup;
    }
    ChaseInteractiveObjectSetup& Loop(std::vector<Vector3> points) {
        GameObject& root = GameObject::Create("Loop");
        auto& setup = root.AddComponent<ChaseInteractiveObjectSetup>();
        for (Vector3 at : points) {
            GameObject& point = GameObject::Create("Point", &root.transform());
            point.transform().SetPosition(at);
            setup.PathPoints.push_back(&point.transform());
        }
        GameObject& holder = GameObject::Create("Holder", &root.transform());
        holder.SetActive(false);
        auto& spots = holder.AddComponent<InteractiveObjectsHolder>();
        spots.spots = {{"Runner", {}, 0, people::PersonAnimationType::Run, false},
                       {"Chaser", {}, 0, people::PersonAnimationType::Run, false}};
        setup.interactiveObjectsHolder = &spots;
        return setup;
    }
    // The copy the action made of a place's holder, or nullptr.
    static GameObject* CopyAt(const P2PActionSetup& setup) {
        for (auto* holder : setup.gameObject().GetComponentsInChildren<InteractiveObjectsHolder>(true))
            if (holder->gameObject().activeSelf()) return &holder->gameObject();
        return nullptr;
    }
    // A tap on the other person, then the menu's entry.
    void Choose(Person& other, std::size_t entry) {
        Tap(other.transform().position());
        ASSERT_TRUE(p2p_->IsMenuOpen());
        ASSERT_NE(p2p_->MenuButton(entry), nullptr);
        ASSERT_TRUE(p2p_->MenuButton(entry)->Click());
    }
    static float Distance(const Person& person, Vector3 to) {
        return platform::Vector3::Distance(person.transform().position(), to);
    }

    std::shared_ptr<P2PActionsController> p2p_;
};

// The free place of lowest priority is used; with its object held by a third person, the next one.
TEST_F(PlacedP2PActionsTest, TheIntimateActionTakesTheFreePlaceOfLowestPriority) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {2, 0, 0});
    Person& cleo = AddPerson(3, {-3, 0, 3});
    SexInteractiveObjectSetup& second = Bed("Second", 4, 2, false);
    SexInteractiveObjectSetup& first = Bed("First", -4, 1, true);
    UseActions({Kind("Intimate", 2)});
    selection_->SetPersonActive(&ann);
    Choose(ben, 1);
    Run(0.5);
    EXPECT_NE(CopyAt(first), nullptr);
    EXPECT_EQ(CopyAt(second), nullptr);
    Run(20);
    EXPECT_EQ(CopyAt(first), nullptr);  // removed with the action
    EXPECT_TRUE(object_->PeopleOccupyingWithoutAction().empty());

    object_->AddPersonOccupyingObjectWithoutAction(&cleo);
    Choose(ben, 1);
    Run(0.5);
    EXPECT_EQ(CopyAt(first), nullptr);
    EXPECT_NE(CopyAt(second), nullptr);
    Run(20);
}

TEST_F(PlacedP2PActionsTest, WithEveryPlaceHeldTheIntimateActionIsNotOffered) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {2, 0, 0});
    Person& cleo = AddPerson(3, {-3, 0, 3});
    Bed("Only", -4, 1, true);
    P2PActionsController& p2p = UseActions({Kind("Intimate", 2)});
    EXPECT_TRUE(p2p.Controllers().front()->IsAvailable(ben, ann));
    object_->AddPersonOccupyingObjectWithoutAction(&cleo);
    EXPECT_FALSE(p2p.Controllers().front()->IsAvailable(ben, ann));
    object_->RemovePersonOccupyingObjectWithoutAction(&cleo);
    EXPECT_TRUE(p2p.Controllers().front()->IsAvailable(ben, ann));
}

// The male partner takes the side the place names; a man subject with Right goes to the right.
TEST_F(PlacedP2PActionsTest, TheMaleSubjectTakesThePlacesMaleSide) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {2, 0, 0});
    SexInteractiveObjectSetup& bed = Bed("Bed", 0, 1, false, InteractionSide::Right);
    UseActions({Kind("Intimate", 4)});
    selection_->SetPersonActive(&ann);
    Choose(ben, 1);
    Run(3);
    GameObject* copy = CopyAt(bed);
    ASSERT_NE(copy, nullptr);
    const Vector3 right = copy->transform().Find("Right")->position();
    const Vector3 left = copy->transform().Find("Left")->position();
    EXPECT_LT(Distance(ann, right), 0.3f);
    EXPECT_LT(Distance(ben, left), 0.3f);
    Run(20);
}

// Places come and go: one made after the actions exist is used, and a destroyed one is no longer offered.
TEST_F(PlacedP2PActionsTest, PlacesAnnounceThemselvesAndWithdraw) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {2, 0, 0});
    P2PActionsController& p2p = UseActions({Kind("Intimate", 2)});
    auto& intimate = *dynamic_cast<SexP2PActionController*>(p2p.Controllers().front().get());
    EXPECT_FALSE(intimate.IsAvailable(ben, ann));
    SexInteractiveObjectSetup& bed = Bed("Late", 0, 1, false);
    Run(0.1);
    EXPECT_EQ(intimate.Setups().size(), 1u);
    EXPECT_TRUE(intimate.IsAvailable(ben, ann));
    GameObject::Destroy(&bed.gameObject());
    Run(0.1);
    EXPECT_TRUE(intimate.Setups().empty());
    EXPECT_FALSE(intimate.IsAvailable(ben, ann));
}

// The animated chase: both walk to their spots (of an age, the subject takes the younger's, spot 0) and
// play their parts; the place is free again when it ends.
TEST_F(PlacedP2PActionsTest, TheAnimatedChaseBringsBothToTheirSpots) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {2, 0, 0});
    GameObject& root = GameObject::Create("Table");
    root.transform().SetPosition({0, 0, -5});
    auto& setup = root.AddComponent<ChaseFullyAnimatedInteractiveObjectSetup>();
    setup.InteractiveObjectsToCheckAvailability = {object_};
    GameObject& holder = GameObject::Create("Holder", &root.transform());
    holder.SetActive(false);
    auto& spots = holder.AddComponent<InteractiveObjectsHolder>();
    spots.spots = {{"Runner", {2, 0, 0}, -90, people::PersonAnimationType::Excited},
                   {"Chaser", {-2, 0, 0}, 90, people::PersonAnimationType::Pointing}};
    setup.interactiveObjectsHolder = &spots;
    UseActions({Kind("ChaseFullyAnimated", 3)});
    selection_->SetPersonActive(&ann);
    Choose(ben, 1);
    Run(3);
    GameObject* copy = CopyAt(setup);
    ASSERT_NE(copy, nullptr);
    EXPECT_LT(Distance(ann, copy->transform().Find("Runner")->position()), 0.3f);
    EXPECT_LT(Distance(ben, copy->transform().Find("Chaser")->position()), 0.3f);
    EXPECT_EQ(object_->PeopleOccupyingWithoutAction().size(), 2u);
    Run(10);
    EXPECT_FALSE(p2p_->IsPersonInPlayerP2PAction(&ann));
    EXPECT_EQ(CopyAt(setup), nullptr);
    EXPECT_TRUE(object_->PeopleOccupyingWithoutAction().empty());
}

// Of an age, the object person runs the loop of all but the last point while the subject waits at the
// last and then follows, never faster than the running speed.
TEST_F(PlacedP2PActionsTest, TheYoungerRunsTheLoopAndTheElderFollowsAtTheRunningSpeed) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {1, 0, 0});
    const std::vector<Vector3> path{{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-6, 0, 6}};
    Loop(path);
    P2PActionSettings chase = Kind("Chase", 12);
    chase.runningSpeed = 2;
    chase.chaseDelay = 0.5f;
    UseActions({chase});
    selection_->SetPersonActive(&ann);
    Choose(ben, 1);
    std::vector<bool> reached(path.size(), false);
    Vector3 last = ann.transform().position();
    float fastest = 0, covered = 0;
    for (int frame = 0; frame < 200; ++frame) {
        loop_.RunFrames(1, 0.05);
        for (std::size_t i = 0; i < path.size(); ++i)
            if (Distance(ben, path[i]) < 0.2f) reached[i] = true;
        // Once the run is under way, the elder only follows.
        if (frame >= 60) {
            fastest = std::max(fastest, Distance(ann, last) / 0.05f);
            covered += Distance(ann, last);
        }
        last = ann.transform().position();
    }
    EXPECT_TRUE(reached[0] && reached[1] && reached[2]);
    EXPECT_FALSE(reached[3]);  // the elder's place, never on the loop
    EXPECT_GT(covered, 3.0f);
    EXPECT_LE(fastest, 2.05f);
    Run(20);
    EXPECT_FALSE(p2p_->IsPersonInPlayerP2PAction(&ann));
}

}  // namespace
}  // namespace hw::life
