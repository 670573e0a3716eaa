/*
 * Plays event graphs in a booted house and checks that they leave the household as they found it,
 * then runs single staging nodes on their own. Scene tests go through Play, which loads a graph,
 * hands it to the action system and reports the end through a bool owned by the caller. Node tests
 * go through Build, which wires one node to a counter so that handing on can be counted. Both need
 * BootToHud first, because the house, its people and the root scope are read as live singletons.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "game/GlobalLifetimeScope.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/NPCModelsContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonModelController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/GraphLoader.h"
#include "tests/support/CountingNode.h"

using namespace hw;
using namespace hw::platform;

namespace {

// A visitor (a doctor, in the doctor's body) walks in to the first room's action point, waves, waits and is
// seen off by the camera; the scene sends it away itself or leaves that to the run's end.
std::string VisitGraph(bool removesVisitor) {
    // This part stops inside the connections array, just after a comma, so the tail added below
    // has to start with a connection and close both the array and the object. The nodes "who" and
    // "guest" have no connection: control goes from "start" straight to "in".
    std::string nodes = R"({"name":"Visit","nodes":[
        {"id":"start","type":"InitializeNode"},
        {"id":"who","type":"ActivePersonNode","fields":{"personType":0}},
        {"id":"guest","type":"GeneratePersonNode","fields":{"personType":7}},
        {"id":"in","type":"SpawnNPCNode","fields":{"personType":7,"npcModelType":2}},
        {"id":"walk","type":"MovePersonNode","fields":{"personType":7,"cutSceneMovementType":0,
            "movePointId":0,"namedTransformSelector":{"selectedName":"Action_0"}}},
        {"id":"wave","type":"PersonAnimationNode","fields":{"personType":7,"personAnimationType":4}},
        {"id":"look","type":"FollowCameraNode","fields":{"nodeTargetSelector":{"nodeTargetType":1,
            "targetPersonType":7},"followDuration":0.5}},
        {"id":"wait","type":"WaitDelayNode","fields":{"delay":2}},
        {"id":"out","type":"RemoveNPCNode","fields":{"personType":7}},
        {"id":"end","type":"CompleteNode"}],
      "connections":[{"from":"start","to":"in"},{"from":"in","to":"walk"},{"from":"walk","to":"wave"},
        {"from":"wave","to":"look"},{"from":"look","to":"wait"},)";
    // With the flag set, the run goes wait, out, end and the graph removes the visitor itself.
    // Without it, "out" stays in the node list but nothing leads to it, so the visitor is still
    // there when the graph completes.
    nodes += removesVisitor ? R"({"from":"wait","to":"out"},{"from":"out","to":"end"}]})"
                            : R"({"from":"wait","to":"end"}]})";
    return nodes;
}

// Plays a graph (a JSON text, or a file of the content) as a daily event of the first person; false
// when it does not load or start.
bool Play(const std::string& text, const std::string& contentFile, bool& ended) {
    NodeRegistry nodes;
    events::RegisterEventNodes(nodes);
    std::string error;
    auto asset = contentFile.empty()
                     ? GraphLoader(nodes).FromText(text, "test", error)
                     : GraphLoader(nodes).FromFile(
                           std::string(HW_SOURCE_DIR) + "/content/graphs/" + contentFile + ".json", error);
    // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns bool. The null check after it does the early exit.
    EXPECT_NE(asset, nullptr) << error;
    if (asset == nullptr) return false;
    auto root = game::GlobalLifetimeScope::Root();
    auto daily = root->Resolve<events::CategoryGroupRegistry>()->Get(events::ActionCategoryType::Daily);
    if (daily == nullptr) return false;
    // The callback keeps a reference to the caller's bool, so that variable must live until the
    // event has ended. PlayGraph may already have run the first nodes when it returns; callers
    // check their effects without running a frame.
    return root->Resolve<events::GraphsActionSystemController>()->PlayGraph(
        std::make_shared<events::BaseGraph>(std::move(asset)), daily, 1, [&ended] { ended = true; });
}

// Objects of the scene by that name, inactive ones included.
int ObjectsNamed(const std::string& name) {
    // The visitor callback captures nothing; the name to look for and the running count reach it
    // through the context pointer.
    struct Search {
        std::string name;
        int found = 0;
    } search{name};
    GameObject::VisitAllObjects(true, &search, [](void* context, Component* component) {
        auto* s = static_cast<Search*>(context);
        // The visit goes over components, not objects. Counting just the Transform makes an object
        // with several components count once.
        if (component->gameObject().name() == s->name && dynamic_cast<Transform*>(component) != nullptr)
            ++s->found;
        return false;
    });
    return search.found;
}

// The parameter says whether the graph removes the visitor. The hand object test below uses this
// fixture through TEST_F, where no parameter exists, so GetParam must not be called from there or
// from shared set-up.
class StagedSceneTest : public test::GameFixture, public ::testing::WithParamInterface<bool> {};

// The parameter is the name of a graph under content/graphs, without folder or extension, as Play
// expects it.
class StagedContentTest : public test::GameFixture, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(StagedSceneTest, AVisitorWalksToItsPointAndLeavesTheHouseholdWhenTheSceneEnds) {
    ASSERT_NE(BootToHud(), nullptr);
    auto root = game::GlobalLifetimeScope::Root();
    people::AllPeopleDataContainer& store = *people::AllPeopleDataContainer::Instance();
    people::HousePeopleContainer& house = *people::HousePeopleContainer::Instance();
    ASSERT_EQ(house.GetAllHousePeopleIds(), std::vector<int>{1});
    Transform* point = nullptr;
    for (Transform* candidate :
         house::HousesContainer::Instance()->CurrentHouse()->PeopleHousePointsContainer()->PeopleActionPoints)
        if (candidate->gameObject().name() == "Action_0") point = candidate;
    ASSERT_NE(point, nullptr);

    // Each person keeps a walk target in the house; a visitor's goes with it.
    const int walkTargets = ObjectsNamed("SelectedPersonMovePoint");
    bool ended = false;
    ASSERT_TRUE(Play(VisitGraph(GetParam()), "", ended));

    // The visitor is one of the household while the scene plays, and reaches its point.
    const std::vector<int> during = house.GetAllHousePeopleIds();
    // The household was just {1}, so two ids mean one visitor. This has to be fatal, since the
    // next line reads both elements.
    ASSERT_EQ(during.size(), 2u);
    // The order of the ids is not relied on: {1, 5} and {5, 1} both give 5.
    const int visitor = during[0] == 1 ? during[1] : during[0];
    EXPECT_TRUE(store.HasPersonId(visitor));
    auto* body = house.GetPerson(visitor)->GetPersonController<people::PersonModelController>();
    ASSERT_NE(body, nullptr);
    // Ties the number 2 given as npcModelType in the graph's text to the doctor's prefab.
    EXPECT_EQ(body->ModelPrefab(),
              *people::NPCModelsContainer::Instance().GetNPCModel(people::NPCModelType::Doctor));
    // Latched during the run, because the visitor is expected to be gone by the time the scene has
    // ended and its position can no longer be read.
    bool arrived = false;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // Looked up again at each poll: once the visitor has left, the lookup may give null,
            // and a pointer kept from before could dangle.
            people::Person* person = house.GetPerson(visitor);
            arrived = arrived || (person != nullptr && Vector3::Distance(person->transform().position(),
                                                                         point->position()) < 0.5f);
            return ended;
        },
        60.0));
    EXPECT_TRUE(arrived);

    EXPECT_EQ(house.GetAllHousePeopleIds(), std::vector<int>{1});
    EXPECT_FALSE(store.HasPersonId(visitor));
    // The house and the store must be right as soon as the scene ends, but the objects get one
    // more frame before they are counted.
    loop.RunFrames(1, 0.02);
    EXPECT_EQ(ObjectsNamed("SelectedPersonMovePoint"), walkTargets);
    EXPECT_FALSE(root->Resolve<events::GraphsActionSystemController>()->IsGraphActive().Value());
}

// Bool() runs the test with false and with true, so both ways of leaving are held to the same
// checks.
INSTANTIATE_TEST_SUITE_P(SentAwayByTheSceneOrByTheRunsEnd, StagedSceneTest, ::testing::Bool());

// Every staged scene of the content plays to its end from the event button's road and leaves the
// household as it found it, its visitors gone.
TEST_P(StagedContentTest, PlaysThroughAndLeavesNoVisitorBehind) {
    ASSERT_NE(BootToHud(), nullptr);
    auto root = game::GlobalLifetimeScope::Root();
    people::HousePeopleContainer& house = *people::HousePeopleContainer::Instance();
    const std::vector<int> before = house.GetAllHousePeopleIds();
    // Taken before the scene starts. The household is compared id by id and in order, the stored
    // records by their number.
    const int records =
        static_cast<int>(people::AllPeopleDataContainer::Instance()->GetAllPeopleIds().size());

    bool ended = false;
    ASSERT_TRUE(Play("", GetParam(), ended));
    // The helper's result and the flag are separate signs of the end: the flag is set by the
    // completion callback that Play handed over.
    EXPECT_TRUE(AnswerUntilTheEventEnds(*root->Resolve<events::GraphsActionSystemController>()));
    EXPECT_TRUE(ended);
    EXPECT_EQ(house.GetAllHousePeopleIds(), before);
    EXPECT_EQ(static_cast<int>(people::AllPeopleDataContainer::Instance()->GetAllPeopleIds().size()),
              records);
}

// The list is written by hand, so a new staged scene is covered once its name is added.
// "daily_courier_parcel", for example, loads content/graphs/daily_courier_parcel.json.
INSTANTIATE_TEST_SUITE_P(ContentGraphs, StagedContentTest,
                         ::testing::Values("dialogues_neighbour_pie", "daily_morning_stretch",
                                           "daily_courier_parcel", "dialogues_living_room_dance",
                                           "cutscene_housewarming"));

// A guitar in the first person's hands for the length of a wait, then none.
TEST_F(StagedSceneTest, HandObjectsArePutInTheHandsAndTakenAway) {
    ASSERT_NE(BootToHud(), nullptr);
    auto* model = people::HousePeopleContainer::Instance()
                      ->GetPerson(1)
                      ->GetPersonController<people::PersonModelController>();
    ASSERT_NE(model, nullptr);
    bool ended = false;
    ASSERT_TRUE(Play(R"({"name":"Guitar","nodes":[
        {"id":"start","type":"InitializeNode"},
        {"id":"who","type":"ActivePersonNode","fields":{"personType":0}},
        {"id":"take","type":"PersonHandObjectNode","fields":{"isSet":true,"handObjectTypes":[3]}},
        {"id":"wait","type":"WaitDelayNode","fields":{"delay":1}},
        {"id":"drop","type":"PersonHandObjectNode","fields":{"isSet":false}},
        {"id":"end","type":"CompleteNode"}],
      "connections":[{"from":"start","to":"take"},{"from":"take","to":"wait"},{"from":"wait","to":"drop"},
        {"from":"drop","to":"end"}]})",
                     "", ended));
    // No frame has run since Play returned, so the "take" node must have acted while the graph was
    // being started. One type in handObjectTypes gives one object.
    EXPECT_EQ(model->HandObjects().size(), 1u);
    ASSERT_TRUE(loop.RunUntil([&] { return ended; }, 5.0));
    // The "drop" node names no types: with isSet false it must empty the hands.
    EXPECT_TRUE(model->HandObjects().empty());
}

namespace {

using test::CountingNode;

// One node of the library wired to a counter, for the first person of the booted house.
class StagingNodeInHouseTest : public test::GameFixture {
  protected:
    // Loads a two-node graph in which the tested node's "output" port leads to the counter, and
    // returns the tested node initialised but not activated. The reference points into graph_, so
    // it is good until TearDown or another Build.
    events::BaseNode& Build(const std::string& type, const std::string& fields) {
        events::RegisterEventNodes(registry_);
        registry_.Register<CountingNode>("Counting");
        // The counter is static and would otherwise carry over from an earlier test in the
        // process.
        CountingNode::reached = 0;
        std::string error;
        graph_ = GraphLoader(registry_).FromText(
            R"({"name":"T","nodes":[{"id":"n","type":")" + type + R"(","fields":)" + fields +
                R"(},{"id":"r","type":"Counting"}],"connections":[{"from":"n","port":"output","to":"r"}]})",
            "test", error);
        EXPECT_NE(graph_, nullptr) << error;
        people_ = std::make_shared<events::GraphActivePeopleContainer>();
        people_->Initialize();
        // Registers person 1 as the active person, which is whom the tested nodes act on here.
        people_->AddPerson(events::GraphActivePeopleContainer::PersonType::ActivePerson, 1, nullptr, false);
        auto& node = *dynamic_cast<events::BaseNode*>(graph_->FindNode("n"));
        node.Initialize(people_);
        return node;
    }
    // The graph is freed while the game still stands. Left to the destructor, it would outlive the
    // fixture's own TearDown.
    void TearDown() override {
        graph_.reset();
        test::GameFixture::TearDown();
    }

    NodeRegistry registry_;
    std::shared_ptr<events::GraphActivePeopleContainer> people_;
    std::unique_ptr<NodeGraph> graph_;
};

}  // namespace

// Started again while its animation plays: only the later start hands on, and only once.
TEST_F(StagingNodeInHouseTest, OnlyTheLatestStartOfAnActionAnimationHandsOn) {
    ASSERT_NE(BootToHud(), nullptr);
    events::BaseNode& node = Build("PersonActionAnimationNode", R"({"personAnimationType":7})");
    node.Activate();
    loop.RunFor(0.2);
    EXPECT_EQ(CountingNode::reached, 0) << "the clapping lasts";
    node.Activate();
    // Long enough for both starts to finish. If the first start still handed on, the counter would
    // reach 2.
    loop.RunFor(20);
    EXPECT_EQ(CountingNode::reached, 1);
}

// The person takes the first place of the meeting point set nearest to it, dances, and the scene goes on
// when the dance has ended.
TEST_F(StagingNodeInHouseTest,
       AGroupScenePlacesThePeopleAtTheNearestMeetingPointsAndEndsWithTheirAnimations) {
    ASSERT_NE(BootToHud(), nullptr);
    people::Person* person = people::HousePeopleContainer::Instance()->GetPerson(1);
    ASSERT_NE(person, nullptr);
    const auto& sets = house::HousesContainer::Instance()
                           ->CurrentHouse()
                           ->PeopleHousePointsContainer()
                           ->CommunicationPointsDatas;
    ASSERT_FALSE(sets.empty());
    // Chosen before the node is activated, because activation moves the person and would change
    // the distances. On a tie the strict comparison keeps the earlier set.
    const house::PointsData* nearest = nullptr;
    for (const house::PointsData& set : sets)
        if (nearest == nullptr ||
            Vector3::Distance(set.points.front()->position(), person->transform().position()) <
                Vector3::Distance(nearest->points.front()->position(), person->transform().position()))
            nearest = &set;
    Build("PeopleGroupActionNode", R"({"peopleData":[{"personType":0,"personAnimationType":6}]})").Activate();
    // Checked without running a frame, so the placing has to happen within Activate itself.
    EXPECT_LT(Vector3::Distance(person->transform().position(), nearest->points.front()->position()), 0.01f);
    EXPECT_EQ(CountingNode::reached, 0);
    ASSERT_TRUE(loop.RunUntil([] { return CountingNode::reached == 1; }, 30.0));
    loop.RunFor(5);
    EXPECT_EQ(CountingNode::reached, 1) << "the timer that backs the animations does not hand on again";
}

namespace {

// Derives from the node fixture to reuse Build; the parameter is the node type to create.
class TurnToCameraTest : public StagingNodeInHouseTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// Both animation nodes turn the person to face the camera before it plays.
TEST_P(TurnToCameraTest, ThePersonFacesTheCameraWhileItsAnimationPlays) {
    ASSERT_NE(BootToHud(), nullptr);
    people::Person* person = people::HousePeopleContainer::Instance()->GetPerson(1);
    ASSERT_NE(person, nullptr);
    Vector3 facing = Camera::main()->transform().forward() * -1.0f;
    // Dropping the height leaves a level direction, so the turn is about the vertical axis. A
    // camera looking along (0, -0.7, 0.7) gives (0, 0, -0.7).
    facing.y = 0;
    person->transform().SetRotation(Quaternion::LookRotation(facing * -1.0f));  // its back to the camera
    Build(GetParam(), R"({"personAnimationType":7})").Activate();
    loop.RunFor(0.6);
    // The person started half a turn away, so a node that does not turn it misses by about 180
    // degrees. The angle does not depend on the length of the facing vector, which is therefore
    // not normalised.
    EXPECT_LT(Vector3::Angle(person->transform().forward(), facing), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AnimationNodes, TurnToCameraTest,
                         ::testing::Values("PersonAnimationNode", "PersonActionAnimationNode"));
