/*
 * Drives a person object and the controllers attached to it: lookup by type, start-up through
 * Initialize, moving to a target, and the agent's avoidance priority. The fixtures fill the
 * person's personControllers list by hand and call the controllers directly, so each result is
 * ready without running a frame in the test body. The walker fixture counts events and callbacks,
 * which lets a test tell arriving from moving. The scene is shared state, so the base fixture
 * resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "people/household/PersonAgeInfo.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

using namespace hw::people;
using hw::platform::GameObject;
using hw::platform::Quaternion;
using hw::platform::Vector3;

namespace {

// Adds nothing but a distinct type, which shows whether a lookup for the base class also accepts a
// subclass.
class DerivedMovementController : public PersonMovementController {};

// Records that it was initialised.
class ProbeController : public BasePersonController {
  public:
    void Initialize(Person& person, int id) override {
        BasePersonController::Initialize(person, id);
        initializedWith = id;
    }
    // Stays -1 until Initialize reaches this controller, so a skipped one can't pass for one
    // started with id 7.
    int initializedWith = -1;
};

class PersonControllersTest : public ::testing::Test {
  protected:
    // The frame runs while the scene still holds the test's objects. Members of a derived fixture
    // are already destroyed at this point, but loop_ lives until this body ends.
    ~PersonControllersTest() override {
        loop_.RunFrames(1, 0.02);
        hw::platform::SceneManager::Reset();
    }
    hw::platform::FrameLoop loop_;
};

TEST_F(PersonControllersTest, LookupMatchesTheExactTypeAndTheFirstInListOrder) {
    GameObject& root = GameObject::Create("Person");
    Person& person = root.AddComponent<Person>();
    auto& derived = root.AddComponent<DerivedMovementController>();
    auto& first = root.AddComponent<ProbeController>();
    auto& second = root.AddComponent<ProbeController>();
    person.personControllers = {&derived, &first, &second};

    EXPECT_EQ(person.GetPersonController<PersonMovementController>(), nullptr);
    EXPECT_EQ(person.GetPersonController<DerivedMovementController>(), &derived);
    EXPECT_EQ(person.GetPersonController<ProbeController>(), &first);
    EXPECT_EQ(person.GetPersonController<PersonAgingController>(), nullptr);

    // No aging controller: Initialize(id, false) only starts the controllers.
    person.Initialize(7, false);
    EXPECT_EQ(first.initializedWith, 7);
    EXPECT_EQ(second.initializedWith, 7);
}

class MovementTest : public PersonControllersTest {
  protected:
    // The list must be filled before Initialize, which starts the controllers it finds there. The
    // counter is attached afterwards, so start-up can't add to moved_.
    MovementTest() {
        GameObject& root = GameObject::Create("Walker");
        person_ = &root.AddComponent<Person>();
        movement_ = &root.AddComponent<PersonMovementController>();
        person_->personControllers = {movement_};
        person_->Initialize(1, true);
        movement_->OnMoved().Add([this] { ++moved_; });
        age_.TeleportDistance = 10;
    }
    // arrived_ counts finished calls and moved_ counts OnMoved events; the two differ when the
    // target is already reached.
    void Move(bool allowTeleport, Vector3 target, Quaternion rotation) {
        movement_->Move(allowTeleport, target, rotation, [this] { ++arrived_; });
    }
    Person* person_ = nullptr;
    PersonMovementController* movement_ = nullptr;
    PersonAgeInfo age_;
    int moved_ = 0;
    int arrived_ = 0;
};

TEST_F(MovementTest, NearTargetsEndAtOnceAndFarOnesTeleportOnlyWhenAllowed) {
    Move(true, {0.05f, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(arrived_, 1);
    EXPECT_EQ(moved_, 0);  // nothing moved
    EXPECT_FALSE(movement_->IsMovementActive());

    // Without an age group there is no teleport; without an agent the walk is an instant placement.
    Move(true, {20, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(arrived_, 2);
    EXPECT_EQ(moved_, 1);

    movement_->SetAgeDataInfo(&age_);
    GameObject& effect = GameObject::Create("Spawn");
    effect.SetActive(false);
    // Teleporting and instant placement both end at the target, so the effect being switched on is
    // what tells them apart.
    movement_->spawnEffect = &effect;
    const struct {
        bool allowTeleport;
        bool teleportActive;
        bool teleports;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    // The targets become 50, 80 and 110, each 30 from the last and so beyond the TeleportDistance
    // of 10; only the two flags decide.
    float x = 20;
    for (const auto& c : cases) {
        effect.SetActive(false);
        movement_->SetIsTeleportActive(c.teleportActive);
        x += 30;
        Move(c.allowTeleport, {x, 0, 0}, Quaternion::Identity());
        EXPECT_EQ(effect.activeSelf(), c.teleports);
        EXPECT_FLOAT_EQ(person_->transform().position().x, x);
    }
}

TEST_F(MovementTest, AngleAndAvoidancePriority) {
    EXPECT_FLOAT_EQ(PersonMovementController::AngleBetween(Quaternion::Identity(), Quaternion::Identity()),
                    0);
    EXPECT_NEAR(PersonMovementController::AngleBetween(Quaternion::Identity(), Quaternion::Euler({0, 90, 0})),
                90, 1e-3);

    hw::platform::TemplateRegistry registry;
    RegisterPersonTemplates(registry);
    // A higher id gives a lower number: id 1 gets 99 and id 30 gets 70.
    for (int id : {1, 30}) {
        GameObject* object = registry.Instantiate("Person");
        ASSERT_NE(object, nullptr);
        Person* person = object->GetComponent<Person>();
        person->Initialize(id, false);
        EXPECT_EQ(
            person->GetPersonController<PersonMovementController>()->NavmeshAgent()->avoidancePriority(),
            100 - id);
        // With refreshModel false nobody made a model.
        EXPECT_EQ(person->GetPersonController<PersonModelController>()->Model(), nullptr);
    }
}

}  // namespace
