/*
 * Checks the event nodes that stage a scene in the house: walks, waits, sounds, doors, set pieces,
 * effects and group scenes. Tests build a small graph of the node under test, "n", wired to a
 * marker that counts how often control reaches it, then activate the node and step a frame loop
 * where time matters. The count tells whether the node hands on at once, later, only once or not
 * at all. Nodes reach points, doors and set pieces through process-wide sources, which the tests
 * fill and must clear again before the objects behind them go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundsManager.h"
#include "core/effects/PoolObject.h"
#include "core/house/ICustomActions.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/nodes/CameraNodes.h"
#include "events/nodes/EffectNodes.h"
#include "events/nodes/FlowNodes.h"
#include "events/nodes/HouseStage.h"
#include "events/nodes/PersonAnimationNodes.h"
#include "events/nodes/PersonStagingNodes.h"
#include "events/nodes/SetPieceNodes.h"
#include "people/person/Person.h"
#include "people/person/PersonMovementController.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "tests/life/TapScene.h"
#include "tests/support/CountingNode.h"

namespace hw::events {
namespace {

using platform::Vector3;

using ReachedNode = test::CountingNode;

// One person of the household (id 1, the active person) on a walkable floor with two named action points.
class StagingNodesTest : public ::testing::Test {
  protected:
    StagingNodesTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        household_ = life::test_support::TapScene::Build().household;
        person_ = &life::test_support::TapScene::AddPerson(*household_, 1, {0, 0, 0});
        for (const char* name : {"Door", "Sofa"})
            points_.push_back(&platform::GameObject::Create(name).transform());
        points_[1]->SetPosition({4, 0, 2});
        // The lambda reads points_ at each call and holds this fixture, so the destructor has to
        // clear the source.
        HouseStagePoints::SetSource([this] { return points_; });
        RegisterEventNodes(registry_);
        registry_.Register<ReachedNode>("Reached");
        // The marker's count is static and shared by all tests and graphs, so it starts again from
        // zero here. Within a test it adds up across builds.
        ReachedNode::reached = 0;
        people_ = std::make_shared<GraphActivePeopleContainer>();
        people_->Initialize();
        // Only the active person's role is bound, to person 1; the other roles serve below as
        // people who are absent.
        people_->AddPerson(GraphActivePeopleContainer::PersonType::ActivePerson, 1, nullptr, false);
    }
    ~StagingNodesTest() override {
        // The graph goes first, while the people and points its nodes may refer to still exist.
        // The one frame lets the deleted people go before the scene and the floor are reset.
        graph_.reset();
        HouseStagePoints::SetSource(nullptr);
        household_->DeleteAllPeople();
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
        platform::NavMesh::Clear();
        platform::Preferences::SetCurrent(nullptr);
    }

    // The node under test as "n", wired to a marker.
    BaseNode& Build(const std::string& type, const std::string& fields) {
        std::string error;
        // Puts the type and the fields, a JSON object, into a graph named T. Assigning graph_
        // destroys the graph of an earlier Build, so a node reference from that call must not be
        // used afterwards unless its graph was moved out.
        graph_ = platform::GraphLoader(registry_).FromText(
            R"({"name":"T","nodes":[{"id":"n","type":")" + type + R"(","fields":)" + fields +
                R"(},{"id":"r","type":"Reached"}],"connections":[{"from":"n","port":"output","to":"r"}]})",
            "test", error);
        EXPECT_NE(graph_, nullptr) << error;
        auto& node = *dynamic_cast<BaseNode*>(graph_->FindNode("n"));
        node.Initialize(people_);
        return node;
    }

    people::HousePeopleContainer* household_ = nullptr;
    people::Person* person_ = nullptr;
    std::vector<platform::Transform*> points_;
    platform::NodeRegistry registry_;
    std::shared_ptr<GraphActivePeopleContainer> people_;
    std::unique_ptr<platform::NodeGraph> graph_;
    platform::FrameLoop loop_;
};

// --- walks, waits and the sound ----------------------------------------------------------------------------

struct BadMove {
    const char* fields;
    const char* logged;
};

class BadMoveTest : public StagingNodesTest, public ::testing::WithParamInterface<BadMove> {};

// A move that cannot start must not hold up the scene: the node logs the reason, hands on inside
// Activate without a frame, and leaves the person at the origin.
TEST_P(BadMoveTest, GoesOnAtOnceAndSaysWhy) {
    platform::ScopedLogCapture log;
    Build("MovePersonNode", GetParam().fields).Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_EQ(person_->transform().position(), (Vector3{0, 0, 0}));
}

// Point id 2 is refused although Sofa exists, so the id is checked apart from the name. Id 0 gets
// as far as the name, which is first missing and then unknown among the two points. The last case
// asks for a role nobody holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMoveTest,
    ::testing::Values(BadMove{R"({"movePointId":2,"namedTransformSelector":{"selectedName":"Sofa"}})",
                              "not correct point id:2"},
                      BadMove{R"({"movePointId":0})", "point name is empty"},
                      BadMove{R"({"movePointId":0,"namedTransformSelector":{"selectedName":"Attic"}})",
                              "no point with given name"},
                      BadMove{R"({"personType":1,"namedTransformSelector":{"selectedName":"Sofa"}})",
                              "no person in house"}));

TEST_F(StagingNodesTest, ATeleportHandsOnInTheSameActivationAndAWalkOnArrival) {
    Build("MovePersonNode", R"({"cutSceneMovementType":2,"namedTransformSelector":{"selectedName":"Sofa"}})")
        .Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    EXPECT_EQ(person_->transform().position(), (Vector3{4, 0, 2}));

    // The person walks from Sofa back to Door, which was left at the origin. The count stands at 1
    // from the teleport, so still being 1 right after Activate means the walk has not handed on
    // yet.
    Build("MovePersonNode", R"({"cutSceneMovementType":0,"namedTransformSelector":{"selectedName":"Door"}})")
        .Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    loop_.RunFor(10, 0.05);
    EXPECT_EQ(ReachedNode::reached, 2);
    EXPECT_LT(Vector3::Distance(person_->transform().position(), {0, 0, 0}), 0.1f);
}

// The person's own action ending stops a walk on the way: the scene goes on instead of waiting for an
// arrival that never comes, and a stop after the run was reset hands nothing on.
TEST_F(StagingNodesTest, AWalkStoppedOnTheWayHandsOnOnceAndNeverAfterAReset) {
    platform::ScopedLogCapture log;
    auto* movement = person_->GetPersonController<people::PersonMovementController>();
    ASSERT_NE(movement, nullptr);
    BaseNode& node = Build("MovePersonNode",
                           R"({"cutSceneMovementType":0,"namedTransformSelector":{"selectedName":"Sofa"}})");
    node.Activate();
    loop_.RunFor(0.2, 0.05);
    ASSERT_TRUE(movement->IsMovementActive());
    // Dispose ends the walk as the person's own action would, and the node hands on inside the
    // call, before any frame runs.
    movement->Dispose();
    EXPECT_EQ(ReachedNode::reached, 1);
    EXPECT_TRUE(log.Contains("walk to the point was stopped in graph node n"));

    node.Activate();
    loop_.RunFor(0.2, 0.05);
    // Reset comes before the stop here, so the ended walk belongs to a run that is over. The ten
    // seconds after it leave room for a late arrival to show up as a second count.
    node.Reset();
    movement->Dispose();
    loop_.RunFor(10, 0.05);
    EXPECT_EQ(ReachedNode::reached, 1);
}

// Every way a walk ends hands the scene on: a person who leaves the house on the way, and an arrival
// whose last turn something else cuts off (the lose popup stops every tween), as well as a stop.
TEST_F(StagingNodesTest, AWalkThatEndsAnyOtherWayThanArrivingHandsOnAsWell) {
    auto* movement = person_->GetPersonController<people::PersonMovementController>();
    ASSERT_NE(movement, nullptr);
    BaseNode& node = Build("MovePersonNode",
                           R"({"cutSceneMovementType":0,"namedTransformSelector":{"selectedName":"Sofa"}})");
    node.Activate();
    // The agent is switched off once the walk reaches the point, before the last turn is done.
    // Waiting for that moment puts the cut inside the turn.
    ASSERT_TRUE(loop_.RunUntil([&] { return !movement->NavmeshAgent()->enabled(); }, 10.0, 0.02));
    platform::TweenManager::KillEverything();  // the turn at the point, cut off
    loop_.RunFor(0.5, 0.05);
    EXPECT_EQ(ReachedNode::reached, 1);

    node.Activate();
    loop_.RunFor(0.2, 0.05);
    ASSERT_TRUE(movement->IsMovementActive());
    platform::GameObject::Destroy(&person_->gameObject());
    loop_.RunFor(0.5, 0.05);
    EXPECT_EQ(ReachedNode::reached, 2);
}

TEST_F(StagingNodesTest, AWaitHandsOnAfterItsDelayAndNeverOnceTheRunIsReset) {
    BaseNode& wait = Build("WaitDelayNode", R"({"delay":1.5})");
    wait.Activate();
    // 1.4 s is just short of the 1.5 s delay, and the next 0.2 s take it past, to 1.6.
    loop_.RunFor(1.4, 0.05);
    EXPECT_EQ(ReachedNode::reached, 0);
    loop_.RunFor(0.2, 0.05);
    EXPECT_EQ(ReachedNode::reached, 1);

    wait.Activate();
    loop_.RunFor(1, 0.05);
    wait.Reset();
    loop_.RunFor(2, 0.05);
    EXPECT_EQ(ReachedNode::reached, 1);
}

// Two event sounds: the second replaces the first, and the first node, waiting, stops the second when its
// own time is up before it hands on.
TEST_F(StagingNodesTest, AnEventSoundReplacesTheLastAndAWaitingOneStopsWhatPlaysWhenItsTimeIsUp) {
    auto& sounds = platform::GameObject::Create("Sounds").AddComponent<core::SoundsManager>();
    sounds.Setup();
    BaseNode& first =
        Build("PlaySoundNode",
              R"({"soundData":{"clip":"Sounds/Knock","loop":true},"duration":2,"waitForCompletion":true})");
    // The next Build would destroy this graph along with first, so it is moved out. Moving the
    // owner does not move the graph itself, and the reference stays valid.
    std::unique_ptr<platform::NodeGraph> firstGraph = std::move(graph_);
    BaseNode& second = Build("PlaySoundNode", R"({"soundData":{"clip":"Sounds/Doorbell","loop":true}})");
    auto playing = [&](const char* clip) {
        int count = 0;
        for (platform::AudioSource* source :
             sounds.gameObject().GetComponentsInChildren<platform::AudioSource>(true))
            if (source->isPlaying() && source->clip() && source->clip()->name == clip) ++count;
        return count;
    };

    first.Activate();
    EXPECT_EQ(playing("Sounds/Knock"), 1);
    loop_.RunFor(1, 0.05);
    second.Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    EXPECT_EQ(playing("Sounds/Knock"), 0);
    EXPECT_EQ(playing("Sounds/Doorbell"), 1);
    // This takes the first node to 2.2 s, past its duration of 2 s. Both clips loop, so the
    // doorbell does not fall silent by running out; it has to be stopped.
    loop_.RunFor(1.2, 0.05);
    EXPECT_EQ(ReachedNode::reached, 2);
    EXPECT_EQ(playing("Sounds/Doorbell"), 0);
}

// --- doors -------------------------------------------------------------------------------------------------

// A door of the house whose sensor the node switches.
class FakeDoor final : public IStageDoor {
  public:
    FakeDoor(DoorId id, bool sensor) : id_(id), sensor_(sensor) {}
    DoorId Id() const override { return id_; }
    bool IsSensorEnabled() const override { return sensor_; }
    // forcedShut_ tells about the last call only: true when it switched the sensor off and asked
    // for the door to close, false otherwise, also when switching on.
    void SetSensorEnabled(bool enable, bool forceCloseOnDisable) override {
        sensor_ = enable;
        forcedShut_ = !enable && forceCloseOnDisable;
    }
    bool forcedShut_ = false;

  private:
    DoorId id_;
    bool sensor_;
};

// The sensors and the forced close expected after one activation, with the exact log line; an
// empty logged demands that nothing at all is logged.
struct DoorCase {
    const char* name;
    const char* fields;
    bool house1Sensor;  // both doors start with the sensor on
    bool house2Sensor;
    bool house2ForcedShut;
    const char* logged;  // "" for nothing
};

class DoorNodeTest : public StagingNodesTest, public ::testing::WithParamInterface<DoorCase> {
  protected:
    DoorNodeTest() {
        HouseStageObjects::SetDoorsSource([this] { return std::vector<IStageDoor*>{&house1_, &house2_}; });
    }
    ~DoorNodeTest() override { HouseStageObjects::SetDoorsSource(nullptr); }
    FakeDoor house1_{DoorId::House1, true};
    FakeDoor house2_{DoorId::House2, true};
};

TEST_P(DoorNodeTest, SwitchesTheNamedDoorsOnlyAndGoesOn) {
    const DoorCase& c = GetParam();
    platform::ScopedLogCapture log;
    Build("SetDoorColliderNode", c.fields).Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    EXPECT_EQ(house1_.IsSensorEnabled(), c.house1Sensor);
    EXPECT_EQ(house2_.IsSensorEnabled(), c.house2Sensor);
    EXPECT_EQ(house2_.forcedShut_, c.house2ForcedShut);
    if (*c.logged == '\0') {
        EXPECT_TRUE(log.Entries().empty());
    } else {
        EXPECT_TRUE(log.ContainsExactly(c.logged)) << c.logged;
    }
}

// Door ids 1 and 2 are the two fakes, and 0 is none. Action 1 switches off and 2 toggles. With
// [0,2] the 0 is passed over and House2 goes off, and it is also shut because closing is forced
// unless the fields say otherwise. With [2,3,5] House2 is still switched, while 3 and 5 are
// collected into one message. An empty list or only 0 changes nothing and logs its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoorNodeTest,
    ::testing::Values(
        DoorCase{"NoneIsSkipped", R"({"targetDoors":[0,2],"action":1})", true, false, true, ""},
        DoorCase{"OffWithoutForcing", R"({"targetDoors":[2],"action":1,"forceCloseOnDisable":false})", true,
                 false, false, ""},
        DoorCase{"ToggleTurnsOff", R"({"targetDoors":[1,2],"action":2})", false, false, true, ""},
        DoorCase{"MissingDoorsAreNamed", R"({"targetDoors":[2,3,5],"action":1,"ignoreMissing":false})", true,
                 false, true,
                 "[SetDoorCollidersByIdNode] 'n': no doors found in scene for ids: House3, House5"},
        DoorCase{"EmptyList", R"({"targetDoors":[],"ignoreMissing":false})", true, true, false,
                 "[SetDoorCollidersByIdNode] 'n': targetDoors is empty."},
        DoorCase{"OnlyNone", R"({"targetDoors":[0],"ignoreMissing":false})", true, true, false,
                 "[SetDoorCollidersByIdNode] 'n': only Door.DoorId.None passed."}),
    [](const ::testing::TestParamInfo<DoorCase>& info) { return std::string(info.param.name); });

TEST_F(StagingNodesTest, ToggleTwiceGivesTheSensorBack) {
    FakeDoor door{DoorId::House1, true};
    HouseStageObjects::SetDoorsSource([&door] { return std::vector<IStageDoor*>{&door}; });
    BaseNode& toggle = Build("SetDoorColliderNode", R"({"targetDoors":[1],"action":2})");
    toggle.Activate();
    EXPECT_FALSE(door.IsSensorEnabled());
    toggle.Activate();
    EXPECT_TRUE(door.IsSensorEnabled());
    // The door is local and the base fixture does not clear this source, so it has to be done
    // before the test returns.
    HouseStageObjects::SetDoorsSource(nullptr);
}

// --- set pieces --------------------------------------------------------------------------------------------

// A set piece of the house that ends when the test says so.
class FakeCustomAction final : public IStageCustomAction {
  public:
    explicit FakeCustomAction(CustomActionType type) : type_(type) {}
    CustomActionType Type() const override { return type_; }
    void Initialize(std::vector<people::Person*> people, std::function<void()> onEnd) override {
        people_ = std::move(people);
        onEnd_ = std::move(onEnd);
    }
    void SetIsComing(bool isComing) override { isComing_ = isComing; }
    // The callback is taken out before it is called, so ending the piece a second time does
    // nothing.
    void End() {
        if (auto onEnd = std::exchange(onEnd_, nullptr)) onEnd();
    }
    std::vector<people::Person*> people_;
    std::function<void()> onEnd_;
    // Stays -1 until SetIsComing is called, then holds 0 or 1, so a test can tell a piece that was
    // never told from one told false.
    int isComing_ = -1;

  private:
    CustomActionType type_;
};

class CustomActionNodeTest : public StagingNodesTest {
  protected:
    CustomActionNodeTest() {
        // The type decides the piece, and types other than these two have none. carIsWedding_
        // makes a request for the car return the wedding, a piece whose own Type does not match
        // what was asked for.
        HouseStageObjects::SetCustomActionSource([this](CustomActionType type) -> IStageCustomAction* {
            if (type == CustomActionType::Married) return &wedding_;
            if (type == CustomActionType::Car) return carIsWedding_ ? &wedding_ : &car_;
            return nullptr;
        });
    }
    ~CustomActionNodeTest() override { HouseStageObjects::SetCustomActionSource(nullptr); }
    FakeCustomAction wedding_{CustomActionType::Married};
    FakeCustomAction car_{CustomActionType::Car};
    bool carIsWedding_ = false;
};

TEST_F(CustomActionNodeTest, TheSetPieceGetsTheRolesPeopleAndTheSceneGoesOnWhenItEnds) {
    // The partner's role is not bound: only the present people take part.
    Build("CustomActionNode", R"({"customActionType":1,"peopleTypes":[0,1]})").Activate();
    EXPECT_EQ(wedding_.people_, std::vector<people::Person*>{person_});
    EXPECT_EQ(ReachedNode::reached, 0);
    wedding_.End();
    EXPECT_EQ(ReachedNode::reached, 1);
}

TEST_F(CustomActionNodeTest, APieceThatEndsAfterTheRunWasResetHandsNothingOn) {
    BaseNode& node = Build("CustomActionNode", R"({"customActionType":1,"peopleTypes":[0]})");
    node.Activate();
    node.Reset();
    wedding_.End();
    EXPECT_EQ(ReachedNode::reached, 0);
}

TEST_F(CustomActionNodeTest, APieceThatEndsAfterItsGraphIsGoneReachesNothing) {
    Build("CustomActionNode", R"({"customActionType":1,"peopleTypes":[0]})").Activate();
    // Destroys the node while the wedding still holds its callback, which therefore must not touch
    // the node when it is called. The static count can still be read without the graph.
    graph_.reset();
    wedding_.End();
    EXPECT_EQ(ReachedNode::reached, 0);
}

TEST_F(CustomActionNodeTest, TheCarIsToldWhichWayToDriveAndAnotherPieceIsRefused) {
    Build("CarCustomActionNode", R"({"isCarComing":true})").Activate();
    EXPECT_EQ(car_.isComing_, 1);
    EXPECT_TRUE(car_.people_.empty());
    car_.End();
    EXPECT_EQ(ReachedNode::reached, 1);

    platform::ScopedLogCapture log;
    // The source now returns a Married piece for the car. The node refuses it by its Type, logs
    // that and goes on at once; wedding_ is not told a direction, so its isComing_ stays -1.
    carIsWedding_ = true;
    Build("CarCustomActionNode", R"({"isCarComing":false})").Activate();
    EXPECT_TRUE(log.ContainsExactly("unknown type"));
    EXPECT_EQ(ReachedNode::reached, 2);
    EXPECT_EQ(wedding_.isComing_, -1);
}

// The house's staged scenes as published by the house scene: what the nodes play without a set-piece source.
class FakeStagedScenes final : public core::ICustomActions {
  public:
    // Published for exactly as long as the object lives, so a local in the test is enough and
    // nothing stays behind.
    FakeStagedScenes() { Publish(this); }
    ~FakeStagedScenes() override { Withdraw(this); }
    bool Play(core::CustomActionType type, const std::vector<people::Person*>& people,
              std::function<void()> onComplete) override {
        played.push_back(static_cast<int>(type));
        playedPeople = people;
        // False means the house has no such scene; the callback is dropped without a call, and the
        // node has to go on by itself.
        if (type != core::CustomActionType::Married) return false;
        onEnd = std::move(onComplete);
        return true;
    }
    bool PlayCar(bool isComing, std::function<void()> onComplete) override {
        // The car shares the played list with Play, marked 30 for coming and 31 for leaving, so
        // one list shows the order of both.
        played.push_back(isComing ? 30 : 31);
        onEnd = std::move(onComplete);
        return true;
    }
    std::vector<int> played;
    std::vector<people::Person*> playedPeople;
    std::function<void()> onEnd;
};

TEST_F(StagingNodesTest, WithoutASourceTheHousesPublishedScenesPlayAndOneItLacksGoesOnAtOnce) {
    FakeStagedScenes scenes;
    Build("CustomActionNode", R"({"customActionType":1,"peopleTypes":[0]})").Activate();
    EXPECT_EQ(scenes.playedPeople, std::vector<people::Person*>{person_});
    EXPECT_EQ(ReachedNode::reached, 0);
    // Calling an empty std::function would throw, so this also shows that Play was given a
    // callback. Taking it out leaves the slot empty until the car's scene fills it.
    std::exchange(scenes.onEnd, nullptr)();
    EXPECT_EQ(ReachedNode::reached, 1);

    Build("CarCustomActionNode", R"({"isCarComing":true})").Activate();
    std::exchange(scenes.onEnd, nullptr)();
    EXPECT_EQ(ReachedNode::reached, 2);

    platform::ScopedLogCapture log;
    Build("CustomActionNode", R"({"customActionType":2,"peopleTypes":[0]})").Activate();
    EXPECT_EQ(ReachedNode::reached, 3);
    EXPECT_EQ(scenes.played, (std::vector<int>{1, 30, 2}));
}

// --- effects and group scenes ------------------------------------------------------------------------------

// An effect the run holds until a node (or the run's end) ends it; another kind is left alone.
TEST_F(StagingNodesTest, RemoveEffectEndsTheHeldEffectOfItsKind) {
    auto& sparkle = platform::GameObject::Create("Sparkle").AddComponent<core::PoolObject>();
    auto& smoke = platform::GameObject::Create("Smoke").AddComponent<core::PoolObject>();
    people_->HoldEffect(core::EffectType::UpgradeArea, &sparkle);
    people_->HoldEffect(static_cast<core::EffectType>(20), &smoke);
    Build("RemoveEffectNode",
          R"({"effectType":)" + std::to_string(static_cast<int>(core::EffectType::UpgradeArea)) + "}")
        .Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    // Ending an effect switches its object off rather than destroying it, so the object can still
    // be asked here.
    EXPECT_FALSE(sparkle.gameObject().activeSelf());
    EXPECT_TRUE(smoke.gameObject().activeSelf());
    people_->Dispose();
    EXPECT_FALSE(smoke.gameObject().activeSelf());
}

TEST_F(StagingNodesTest, AGroupSceneOfAbsentPeopleLogsEachAndEndsASecondLater) {
    platform::ScopedLogCapture log;
    Build(
        "PeopleGroupActionNode",
        R"({"peopleData":[{"personType":1,"personAnimationType":6},{"personType":2,"personAnimationType":6}]})")
        .Activate();
    int missing = 0;
    for (const platform::LogEntry& entry : log.Entries())
        if (entry.message == "Person not found in T") ++missing;
    EXPECT_EQ(missing, 2);
    loop_.RunFor(0.9, 0.05);
    EXPECT_EQ(ReachedNode::reached, 0);
    loop_.RunFor(0.2, 0.05);
    EXPECT_EQ(ReachedNode::reached, 1);
}

// With no people listed there is no second to wait, unlike a list whose people are all absent.
TEST_F(StagingNodesTest, AnEmptyGroupSceneGoesOnAtOnce) {
    Build("PeopleGroupActionNode", R"({})").Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
}

}  // namespace
}  // namespace hw::events
