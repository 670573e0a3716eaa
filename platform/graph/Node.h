#pragma once

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/NodePort.h"

namespace hw::platform {

class NodeGraph;

// A node of an authored graph: a type name, an id unique in its graph, fields read from the asset, and
// named ports. Game nodes derive from this and declare their ports in Load().
class Node {
  public:
    virtual ~Node() = default;
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& id() const { return id_; }
    const std::string& typeName() const { return typeName_; }
    NodeGraph* graph() const { return graph_; }

    NodePort* GetPort(std::string_view name) const;
    NodePort* GetInputPort(std::string_view name) const;
    NodePort* GetOutputPort(std::string_view name) const;
    const std::vector<std::unique_ptr<NodePort>>& Ports() const { return ports_; }

    // The framework's value query of a port; game nodes answer nothing.
    virtual std::any GetValue(const NodePort& port) const {
        (void)port;
        return {};
    }

    // The name of element `index` of a dynamic list port: "{field} {index}".
    static std::string DynamicPortName(std::string_view field, int index);

    // Reads the node's fields and declares its ports. Returns false with a reason for a malformed node.
    virtual bool Load(const nlohmann::json& fields, std::string& error) {
        (void)fields;
        (void)error;
        return true;
    }

  protected:
    NodePort& AddInputPort(std::string name);
    NodePort& AddOutputPort(std::string name);
    // One output (or input) port per element of a list field, named "{field} {index}".
    void AddDynamicPorts(std::string_view field, int count, PortDirection direction = PortDirection::Output);

  private:
    friend class GraphLoader;
    friend class NodeGraph;
    NodePort& AddPort(std::string name, PortDirection direction, bool dynamic);

    std::string id_;
    std::string typeName_;
    NodeGraph* graph_ = nullptr;
    std::vector<std::unique_ptr<NodePort>> ports_;
};

}  // namespace hw::platform
