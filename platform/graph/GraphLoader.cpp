/*
 * Turns JSON text into a NodeGraph in two passes, first creating and loading the nodes, then
 * joining their ports, because ports exist only once a node's Load has declared them. LoadFolder
 * collects and sorts paths, FromFile reads one file, and FromText does the parsing and building.
 * The graph under construction is held by a unique_ptr, so each early return discards the
 * half-built graph with its nodes. Failures travel upward as nullptr plus a message, and
 * LoadFolder turns them into log lines and carries on with the next file.
 */
#include "platform/graph/GraphLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// An empty node leaves the node part out, which suits problems of the whole graph. With graph
// "intro", node "a" and problem "the id is used twice" the text is: graph 'intro', node 'a': the
// id is used twice.
std::string Describe(std::string_view graph, std::string_view node, const std::string& problem) {
    std::string text = "graph '" + std::string(graph) + "'";
    if (!node.empty()) text += ", node '" + std::string(node) + "'";
    return text + ": " + problem;
}

// Looks a key up without adding it or throwing when it is absent. The pointer refers into the
// given object, so it is valid only while that object lives unchanged.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

// Stops at the first problem and puts it in error; on success error is left as it was. The source
// name labels the parse and stands in for a missing graph name.
std::unique_ptr<NodeGraph> GraphLoader::FromText(std::string_view text, std::string_view sourceName,
                                                 std::string& error) const {
    std::optional<nlohmann::json> parsed =
        ParseJson<nlohmann::json>(text, "graph " + std::string(sourceName));
    if (!parsed || !parsed->is_object()) {
        error = Describe(sourceName, "", "not a JSON object");
        return nullptr;
    }
    const nlohmann::json& doc = *parsed;
    auto graph = std::make_unique<NodeGraph>();
    const nlohmann::json* name = Member(doc, "name");
    // A "name" that is missing or not text falls back to the source name, so later messages can
    // still say which graph they mean.
    graph->SetName(name && name->is_string() ? name->get<std::string>() : std::string(sourceName));
    const std::string& graphName = graph->name();

    const nlohmann::json* nodes = Member(doc, "nodes");
    if (!nodes || !nodes->is_array()) {
        error = Describe(graphName, "", "\"nodes\" must be a list");
        return nullptr;
    }
    // Catches repeated ids here, since AddNode does not check for them and FindNode would return
    // just the first match.
    std::set<std::string, std::less<>> ids;
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        const nlohmann::json& entry = (*nodes)[i];
        const nlohmann::json* id = entry.is_object() ? Member(entry, "id") : nullptr;
        const nlohmann::json* type = entry.is_object() ? Member(entry, "type") : nullptr;
        // A node without a text id is labelled by its place in the list, counted from zero: the
        // third entry becomes "#2".
        std::string nodeLabel = id && id->is_string() ? id->get<std::string>() : "#" + std::to_string(i);
        if (!id || !id->is_string() || id->get<std::string>().empty()) {
            error = Describe(graphName, nodeLabel, "a node needs a text \"id\"");
            return nullptr;
        }
        if (!ids.insert(nodeLabel).second) {
            error = Describe(graphName, nodeLabel, "the id is used twice");
            return nullptr;
        }
        if (!type || !type->is_string()) {
            error = Describe(graphName, nodeLabel, "a node needs a text \"type\"");
            return nullptr;
        }
        std::string typeName = type->get<std::string>();
        std::unique_ptr<Node> node = registry_->Create(typeName);
        if (!node) {
            error = Describe(graphName, nodeLabel, "unknown node type '" + typeName + "'");
            return nullptr;
        }
        // Stands in for absent "fields", so Load gets an object in either case. It is static and
        // const, so one empty object serves every call.
        static const nlohmann::json kEmpty = nlohmann::json::object();
        const nlohmann::json* fields = Member(entry, "fields");
        if (fields && !fields->is_object()) {
            error = Describe(graphName, nodeLabel, "\"fields\" must be an object");
            return nullptr;
        }
        // The node joins the graph before it loads, so Load can already use id(), typeName() and
        // graph(). The reference stays good as the list grows, because the list holds pointers to
        // nodes rather than the nodes themselves.
        Node& added = graph->AddNode(std::move(node), nodeLabel, typeName);
        std::string problem;
        bool loaded = false;
        try {
            loaded = added.Load(fields ? *fields : kEmpty, problem);
            // A node may refuse its fields without giving a reason; this keeps the message from
            // ending in nothing.
            if (!loaded && problem.empty()) problem = "its fields could not be read";
        } catch (const std::exception& e) {
            problem = std::string("its fields could not be read: ") + e.what();
        }
        if (!loaded) {
            error = Describe(graphName, nodeLabel, problem);
            return nullptr;
        }
    }

    // "connections" may be left out, which gives a graph of unconnected nodes; when present it
    // must be a list.
    if (const nlohmann::json* connections = Member(doc, "connections")) {
        if (!connections->is_array()) {
            error = Describe(graphName, "", "\"connections\" must be a list");
            return nullptr;
        }
        for (const nlohmann::json& c : *connections) {
            // Anything that is not text, or an entry that is not an object, yields the fallback.
            // For "from" and "to" that is an empty string, which matches no node because empty ids
            // were refused above, so the entry fails as an unknown node.
            auto text = [&](const char* key, const char* fallback) -> std::string {
                const nlohmann::json* v = c.is_object() ? Member(c, key) : nullptr;
                return v && v->is_string() ? v->get<std::string>() : std::string(fallback ? fallback : "");
            };
            std::string from = text("from", nullptr), port = text("port", "output");
            std::string to = text("to", nullptr), toPort = text("toPort", "input");
            Node* fromNode = graph->FindNode(from);
            if (!fromNode) {
                error = Describe(graphName, from, "a connection starts at an unknown node");
                return nullptr;
            }
            Node* toNode = graph->FindNode(to);
            if (!toNode) {
                error = Describe(graphName, to, "a connection ends at an unknown node");
                return nullptr;
            }
            // The lookups check direction as well as name, so naming an input port under "port" is
            // reported as a missing output port.
            NodePort* out = fromNode->GetOutputPort(port);
            if (!out) {
                error = Describe(graphName, from, "no output port '" + port + "'");
                return nullptr;
            }
            NodePort* in = toNode->GetInputPort(toPort);
            if (!in) {
                error = Describe(graphName, to, "no input port '" + toPort + "'");
                return nullptr;
            }
            // Both directions are known to fit here, so Connect returns false only for a pair that
            // is already joined; a repeated entry is therefore dropped without an error. Calling
            // it in file order is what sets the order of each port's connections.
            out->Connect(*in);
        }
    }
    return graph;
}

std::unique_ptr<NodeGraph> GraphLoader::FromFile(const std::string& path, std::string& error) const {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Describe(std::filesystem::path(path).stem().string(), "", "cannot read " + path);
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The file name without folder and extension is the fallback graph name: "levels/intro.json"
    // gives "intro".
    return FromText(buffer.str(), std::filesystem::path(path).stem().string(), error);
}

// Keys are the graphs' own names, which may differ from their file names. The errors list, when
// given, receives the same problems that are logged, except for a missing folder, which is only
// logged.
std::map<std::string, std::unique_ptr<NodeGraph>> GraphLoader::LoadFolder(
    const std::string& folder, std::vector<std::string>* errors) const {
    std::map<std::string, std::unique_ptr<NodeGraph>> graphs;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("[Graphs] No graph folder at " + folder);
        return graphs;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes it predictable which of two graphs
    // with the same name is kept: the one whose path comes first.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        auto graph = FromFile(file.string(), error);
        if (!graph) {
            Log::Error("[Graphs] " + error + " (" + file.string() + ")");
            if (errors) errors->push_back(error);
            continue;
        }
        // Copied out of the graph because the graph is moved into the map together with its key.
        std::string name = graph->name();
        if (graphs.count(name)) {
            std::string problem = Describe(name, "", "a second graph has this name (" + file.string() + ")");
            Log::Error("[Graphs] " + problem);
            if (errors) errors->push_back(problem);
            continue;
        }
        graphs.emplace(std::move(name), std::move(graph));
    }
    return graphs;
}

}  // namespace hw::platform
