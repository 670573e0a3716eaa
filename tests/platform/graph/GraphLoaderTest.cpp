/*
 * Loads node graphs from JSON text and from a folder, using three small node types registered by
 * name. For each entry the loader finds the type in the registry, lets the node's Load create its
 * ports from the fields, and then joins ports by name as the connections say. A failed load gives
 * a null graph and one message that names the graph and, where there is one, the node.
 */
#include "platform/graph/GraphLoader.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/runtime/Log.h"

using namespace hw::platform;

namespace {

// Has an output and no input, so a connection can only leave it.
struct StartNode : Node {
    bool Load(const nlohmann::json&, std::string&) override {
        AddOutputPort("output");
        return true;
    }
};

// The plain pass-through node. A connection that names no port finds "input" and "output" here.
struct StepNode : Node {
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort("input");
        AddOutputPort("output");
        return true;
    }
};

// A node with one output per element of its list field.
struct ChoiceNode : Node {
    int count = 0;
    // On failure it fills in only its own part of the message; the loader puts the graph and node
    // names in front.
    bool Load(const nlohmann::json& fields, std::string& error) override {
        AddInputPort("input");
        auto it = fields.find("randomOutputs");
        if (it == fields.end() || !it->is_array()) {
            error = "\"randomOutputs\" must be a list";
            return false;
        }
        // Only the length of the list matters, not what its elements hold: [{}, {}, {}] gives the
        // ports "randomOutputs 0" to "randomOutputs 2".
        count = static_cast<int>(it->size());
        AddDynamicPorts("randomOutputs", count);
        return true;
    }
};

// These names are what "type" in the JSON is matched against. They need not equal the class names:
// "InitializeNode" makes a StartNode.
NodeRegistry MakeRegistry() {
    NodeRegistry registry;
    registry.Register<StartNode>("InitializeNode");
    registry.Register<StepNode>("StepNode");
    registry.Register<ChoiceNode>("ChoiceNode");
    return registry;
}

// Output 2 leads to c before a, the reverse of the order in which the nodes are listed, so sorted
// connections would be noticed. Output 1 is left unconnected.
constexpr const char* kGraph = R"({
  "name": "Picnic",
  "nodes": [
    {"id": "start", "type": "InitializeNode"},
    {"id": "pick", "type": "ChoiceNode", "fields": {"randomOutputs": [{}, {}, {}]}},
    {"id": "a", "type": "StepNode"}, {"id": "b", "type": "StepNode"}, {"id": "c", "type": "StepNode"}
  ],
  "connections": [
    {"from": "start", "to": "pick"},
    {"from": "pick", "port": "randomOutputs 2", "to": "c"},
    {"from": "pick", "port": "randomOutputs 2", "to": "a"},
    {"from": "pick", "port": "randomOutputs 0", "to": "b"}
  ]
})";

}  // namespace

TEST(GraphLoader, BuildsNodesPortsAndOrderedConnections) {
    NodeRegistry registry = MakeRegistry();
    std::string error;
    auto graph = GraphLoader(registry).FromText(kGraph, "picnic.json", error);
    ASSERT_TRUE(graph) << error;
    EXPECT_EQ(graph->name(), "Picnic");
    ASSERT_EQ(graph->NodeCount(), 5);
    // Nodes keep the order of the file, so index 1 is "pick".
    EXPECT_EQ(graph->nodes()[1]->typeName(), "ChoiceNode");

    Node* pick = graph->FindNode("pick");
    ASSERT_TRUE(pick);
    EXPECT_EQ(Node::DynamicPortName("randomOutputs", 2), "randomOutputs 2");
    NodePort* third = pick->GetOutputPort("randomOutputs 2");
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->IsDynamic());
    ASSERT_EQ(third->ConnectionCount(), 2);
    EXPECT_EQ(third->GetConnection(0)->node()->id(), "c");  // authored order kept
    EXPECT_EQ(third->GetConnection(1)->node()->id(), "a");
    // An index past the last connection gives null.
    EXPECT_EQ(third->GetConnection(2), nullptr);
    EXPECT_FALSE(pick->GetOutputPort("randomOutputs 1")->IsConnected());
    EXPECT_EQ(pick->GetInputPort("input")->ConnectedNode()->id(), "start");
    EXPECT_EQ(pick->GetOutputPort("input"), nullptr);  // wrong direction
    // ChoiceNode does not override GetValue, so its ports carry no value.
    EXPECT_FALSE(pick->GetValue(*third).has_value());
}

TEST(GraphLoader, MalformedGraphsNameTheGraphAndTheNode) {
    NodeRegistry registry = MakeRegistry();
    // The whole message is compared. The name passed in, "bad", stands for the graph only while
    // its own "name" cannot be read. A missing port is reported on the node the connection leaves,
    // an unknown target under the id that was not found.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{not json", "graph 'bad': not a JSON object"},
        {R"({"name":"G","nodes":{}})", "graph 'G': \"nodes\" must be a list"},
        {R"({"name":"G","nodes":[{"id":"x","type":"Teleport"}]})",
         "graph 'G', node 'x': unknown node type 'Teleport'"},
        {R"({"name":"G","nodes":[{"id":"x","type":"StepNode"},{"id":"x","type":"StepNode"}]})",
         "graph 'G', node 'x': the id is used twice"},
        {R"({"name":"G","nodes":[{"id":"p","type":"ChoiceNode","fields":{}}]})",
         "graph 'G', node 'p': \"randomOutputs\" must be a list"},
        {R"({"name":"G","nodes":[{"id":"s","type":"InitializeNode"},{"id":"a","type":"StepNode"}],
             "connections":[{"from":"s","port":"goodOutput","to":"a"}]})",
         "graph 'G', node 's': no output port 'goodOutput'"},
        {R"({"name":"G","nodes":[{"id":"s","type":"InitializeNode"}],"connections":[{"from":"s","to":"nowhere"}]})",
         "graph 'G', node 'nowhere': a connection ends at an unknown node"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(GraphLoader(registry).FromText(c.text, "bad", error), nullptr) << c.text;
        EXPECT_EQ(error, c.expected);
    }
}

TEST(GraphLoader, FolderSkipsBadGraphsAndLoadsTheRest) {
    NodeRegistry registry = MakeRegistry();
    // The process id keeps runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("hw_graphs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // LoadFolder reads it.
    std::ofstream(dir / "a_good.json") << kGraph;
    std::ofstream(dir / "b_bad.json") << R"({"name":"Broken","nodes":[{"id":"q","type":"Nope"}]})";
    std::ofstream(dir / "notes.txt") << "ignored";
    // Has to be in place before the folder is loaded, or the logged error would be missed.
    ScopedLogCapture capture;
    std::vector<std::string> errors;
    auto graphs = GraphLoader(registry).LoadFolder(dir.string(), &errors);
    EXPECT_EQ(graphs.size(), 1u);
    // Graphs are keyed by their "name", not by the file name a_good.
    EXPECT_TRUE(graphs.count("Picnic"));
    // Only b_bad.json counts as an error; notes.txt is passed over without one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(capture.Contains("graph 'Broken', node 'q': unknown node type 'Nope'"));
    std::filesystem::remove_all(dir);
}
