#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/Node.h"

namespace hw::platform {

// A graph asset: its nodes in authored order and the connections between their ports.
class NodeGraph {
  public:
    NodeGraph() = default;
    virtual ~NodeGraph() = default;
    NodeGraph(const NodeGraph&) = delete;
    NodeGraph& operator=(const NodeGraph&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    Node* FindNode(std::string_view id) const;

    // Takes ownership; the node's id must be unique in the graph.
    Node& AddNode(std::unique_ptr<Node> node, std::string id, std::string typeName);

  private:
    std::string name_;
    std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace hw::platform
