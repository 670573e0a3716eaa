#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundsManager.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/nodes/StagingNodes.h"
#include "people/person/Person.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "tests/life/TapScene.h"

namespace hw::events {
namespace {

using platform::Vector3;

// Marks that the node under test handed on.
class ReachedNode : public BaseNode {
  public:
    static inline int reached = 0;
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort(kInputPort);
        return true;
    }
    void Activate() override { ++reached; }
};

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
        HouseStagePoints::SetSource([this] { return points_; });
        RegisterEventNodes(registry_);
        registry_.Register<ReachedNode>("Reached");
        ReachedNode::reached = 0;
        people_ = std::make_shared<GraphActivePeopleContainer>();
        people_->Initialize();
        people_->AddPerson(GraphActivePeopleContainer::PersonType::ActivePerson, 1, nullptr, false);
    }
    ~StagingNodesTest() override {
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

struct BadMove {
    const char* fields;
    const char* logged;
};

class BadMoveTest : public StagingNodesTest, public ::testing::WithParamInterface<BadMove> {};

TEST_P(BadMoveTest, GoesOnAtOnceAndSaysWhy) {
    platform::ScopedLogCapture log;
    Build("MovePersonNode", GetParam().fields).Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_EQ(person_->transform().position(), (Vector3{0, 0, 0}));
}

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

    Build("MovePersonNode", R"({"cutSceneMovementType":0,"namedTransformSelector":{"selectedName":"Door"}})")
        .Activate();
    EXPECT_EQ(ReachedNode::reached, 1);
    loop_.RunFor(10, 0.05);
    EXPECT_EQ(ReachedNode::reached, 2);
    EXPECT_LT(Vector3::Distance(person_->transform().position(), {0, 0, 0}), 0.1f);
}

TEST_F(StagingNodesTest, AWaitHandsOnAfterItsDelayAndNeverOnceTheRunIsReset) {
    BaseNode& wait = Build("WaitDelayNode", R"({"delay":1.5})");
    wait.Activate();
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
    loop_.RunFor(1.2, 0.05);
    EXPECT_EQ(ReachedNode::reached, 2);
    EXPECT_EQ(playing("Sounds/Doorbell"), 0);
}

}  // namespace
}  // namespace hw::events
