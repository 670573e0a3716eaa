/*
 * Implements the links between ports, the port lookup of nodes, the node list of a graph and the
 * factories that make nodes by type name. Graphs own nodes and nodes own ports, while connections
 * are plain pointers held at both ends, so linking and unlinking must change both sides. A node
 * comes from NodeRegistry::Create without an id and gets its identity in NodeGraph::AddNode.
 */
#include "platform/graph/NodeGraph.h"

#include <algorithm>

#include "platform/graph/NodeRegistry.h"

namespace hw::platform {

// Checking one side for a duplicate is enough, since both lists are changed together. Equal
// directions are refused, which also stops a port from connecting to itself.
bool NodePort::Connect(NodePort& other) {
    if (direction_ == other.direction_) return false;
    if (std::find(connections_.begin(), connections_.end(), &other) != connections_.end()) return false;
    connections_.push_back(&other);
    other.connections_.push_back(this);
    return true;
}

// Removes this port from each partner's list before emptying its own, as its own list is the only
// record of who the partners are. The partners' other connections keep their order.
void NodePort::ClearConnections() {
    for (NodePort* other : connections_) {
        auto& back = other->connections_;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
    }
    connections_.clear();
}

NodePort* Node::GetPort(std::string_view name) const {
    for (const auto& port : ports_)
        if (port->name() == name) return port.get();
    return nullptr;
}

// Inputs and outputs share one set of names in a node, so a name found with the other direction
// gives nullptr.
NodePort* Node::GetInputPort(std::string_view name) const {
    NodePort* port = GetPort(name);
    return port && port->IsInput() ? port : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view name) const {
    NodePort* port = GetPort(name);
    return port && port->IsOutput() ? port : nullptr;
}

// Field "options" with index 2 gives "options 2".
std::string Node::DynamicPortName(std::string_view field, int index) {
    return std::string(field) + " " + std::to_string(index);
}

// Adding a name again returns the port already there, with its first direction and dynamic flag.
// Ports are allocated one by one, so references handed out earlier survive growth of the list.
NodePort& Node::AddPort(std::string name, PortDirection direction, bool dynamic) {
    if (NodePort* existing = GetPort(name)) return *existing;
    ports_.push_back(std::make_unique<NodePort>(*this, std::move(name), direction, dynamic));
    return *ports_.back();
}

NodePort& Node::AddInputPort(std::string name) {
    return AddPort(std::move(name), PortDirection::Input, false);
}

NodePort& Node::AddOutputPort(std::string name) {
    return AddPort(std::move(name), PortDirection::Output, false);
}

// Indexes run from 0 to count - 1; a count of zero or less adds nothing.
void Node::AddDynamicPorts(std::string_view field, int count, PortDirection direction) {
    for (int i = 0; i < count; ++i) AddPort(DynamicPortName(field, i), direction, true);
}

Node* NodeGraph::FindNode(std::string_view id) const {
    for (const auto& node : nodes_)
        if (node->id() == id) return node.get();
    return nullptr;
}

// The node must not be null, and the id is not checked for duplicates here.
Node& NodeGraph::AddNode(std::unique_ptr<Node> node, std::string id, std::string typeName) {
    node->id_ = std::move(id);
    node->typeName_ = std::move(typeName);
    node->graph_ = this;
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

// Registering a name again replaces its earlier factory.
void NodeRegistry::Register(std::string typeName, Factory factory) {
    factories_[std::move(typeName)] = std::move(factory);
}

bool NodeRegistry::Has(std::string_view typeName) const {
    return factories_.find(typeName) != factories_.end();
}

// An unknown name gives nullptr rather than an exception, which lets the graph loader report it.
std::unique_ptr<Node> NodeRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

// Built on the first call, so code that registers types during static initialization finds it
// ready.
NodeRegistry& NodeRegistry::Default() {
    static NodeRegistry registry;
    return registry;
}

}  // namespace hw::platform
