#pragma once

#include <string>
#include <vector>

namespace hw::platform {

class Node;

enum class PortDirection { Input, Output };

// A named port of a node. Connections keep the order they were authored in (index 0 first).
class NodePort {
  public:
    NodePort(Node& node, std::string name, PortDirection direction, bool dynamic)
        : node_(&node), name_(std::move(name)), direction_(direction), dynamic_(dynamic) {}

    const std::string& fieldName() const { return name_; }
    const std::string& name() const { return name_; }
    PortDirection direction() const { return direction_; }
    bool IsInput() const { return direction_ == PortDirection::Input; }
    bool IsOutput() const { return direction_ == PortDirection::Output; }
    bool IsDynamic() const { return dynamic_; }
    Node* node() const { return node_; }

    int ConnectionCount() const { return static_cast<int>(connections_.size()); }
    bool IsConnected() const { return !connections_.empty(); }
    // The port at the other end of connection i; nullptr when out of range.
    NodePort* GetConnection(int i) const {
        return i >= 0 && i < ConnectionCount() ? connections_[static_cast<std::size_t>(i)] : nullptr;
    }
    const std::vector<NodePort*>& GetConnections() const { return connections_; }
    // The node owning the other end of the first connection; nullptr when unconnected.
    Node* ConnectedNode() const { return connections_.empty() ? nullptr : connections_.front()->node(); }

    // Connects both ends (an output to an input); false when the directions do not fit or already connected.
    bool Connect(NodePort& other);
    void ClearConnections();

  private:
    Node* node_;
    std::string name_;
    PortDirection direction_;
    bool dynamic_;
    std::vector<NodePort*> connections_;
};

}  // namespace hw::platform
