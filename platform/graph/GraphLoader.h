#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/NodeGraph.h"
#include "platform/graph/NodeRegistry.h"

namespace hw::platform {

// Reads graph assets from JSON:
//   {"name": "...", "nodes": [{"id": "...", "type": "...", "fields": {...}}, ...],
//    "connections": [{"from": "id", "port": "output", "to": "id", "toPort": "input"}, ...]}
// "toPort" defaults to "input". Connections of one output port keep their order in the file.
class GraphLoader {
  public:
    explicit GraphLoader(const NodeRegistry& registry = NodeRegistry::Default()) : registry_(&registry) {}

    // Builds a graph from JSON text; on failure returns nullptr and a reason naming the graph and the node.
    std::unique_ptr<NodeGraph> FromText(std::string_view text, std::string_view sourceName,
                                        std::string& error) const;
    std::unique_ptr<NodeGraph> FromFile(const std::string& path, std::string& error) const;

    // Loads every *.json under a folder (sorted by path). Bad graphs are logged and skipped; the rest load.
    std::map<std::string, std::unique_ptr<NodeGraph>> LoadFolder(
        const std::string& folder, std::vector<std::string>* errors = nullptr) const;

  private:
    const NodeRegistry* registry_;
};

}  // namespace hw::platform
