/*
 * Supplies node types that make the course of a graph run visible, and helpers that build graphs
 * from JSON text. The nodes write their ids to one shared trace when activated; a step completes
 * at once, a wait leaves that to the test, and a condition picks its port by its answer. The
 * registry holds them beside the event nodes, so one graph can mix both.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/EventNodeRegistry.h"
#include "events/graph/BaseGraph.h"
#include "events/graph/BaseNode.h"
#include "events/graph/IConditionNode.h"
#include "platform/graph/GraphLoader.h"

namespace hw::events::test {

// What the test nodes did, in order: "A", "dispose:C2" ...
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Records its activation and goes on through "output".
class StepNode : public BaseNode {
  public:
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort(kInputPort);
        AddOutputPort(kOutputPort);
        return true;
    }
    void Activate() override {
        // Written before Complete, which can run the successors before it returns; the other way
        // round, A -> D could read D, A.
        Trace().push_back(id());
        Complete(kOutputPort);
    }
};

// Waits until the test completes it.
class WaitNode : public BaseNode {
  public:
    // Not owned: it points to the wait node activated latest, so the graph holding that node must
    // still be alive when a test uses it.
    static inline WaitNode* last = nullptr;
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort(kInputPort);
        AddOutputPort(kOutputPort);
        return true;
    }
    void Activate() override {
        Trace().push_back(id());
        last = this;
    }
};

// An entry condition with an authored answer.
class TestConditionNode : public BaseNode, public IConditionNode {
  public:
    bool pass = true;
    bool Load(const nlohmann::json& fields, std::string&) override {
        pass = fields.value("pass", true);
        AddInputPort(kInputPort);
        AddOutputPort(kGoodOutputPort);
        AddOutputPort(kBadOutputPort);
        return true;
    }
    void Activate() override {
        Trace().push_back(id());
        // Without a people container the answer is no, even when pass is true.
        canProcess_ = pass && ActivePeopleContainer() != nullptr;
        Complete(canProcess_ ? kGoodOutputPort : kBadOutputPort);
    }
    void Dispose() override {
        Trace().push_back("dispose:" + id());
        // Drops the answer, so CanProcess is false again until the next activation.
        canProcess_ = false;
        BaseNode::Dispose();
    }
    bool CanProcess() const override { return canProcess_; }

  private:
    bool canProcess_ = false;
};

inline platform::NodeRegistry& TestRegistry() {
    // Filled once on first use, then shared by all graphs of the test program.
    static platform::NodeRegistry registry = [] {
        platform::NodeRegistry r;
        RegisterEventNodes(r);
        r.Register<StepNode>("Step");
        r.Register<WaitNode>("Wait");
        r.Register<TestConditionNode>("Cond");
        return r;
    }();
    return registry;
}

// A graph from JSON text; fails the test on a malformed one.
inline std::shared_ptr<BaseGraph> MakeGraph(const std::string& json) {
    std::string error;
    auto asset = platform::GraphLoader(TestRegistry()).FromText(json, "test", error);
    EXPECT_TRUE(asset) << error;
    return std::make_shared<BaseGraph>(std::move(asset));
}

// start -> end, with optional roles: a playable one-step event.
inline std::string SimpleGraph(const std::string& extraNodes = "") {
    // extraNodes lands directly behind the end node, so a non-empty text must begin with a comma.
    // Nodes added this way get no connections.
    return R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"end","type":"CompleteNode"})" +
           extraNodes + R"(],"connections":[{"from":"start","to":"end"}]})";
}

}  // namespace hw::events::test
