#pragma once

#include "events/graph/BaseNode.h"

namespace hw::events {

// The start node, one per graph: a run begins at its "output"; the condition nodes wired to its
// "conditionsOutput" decide whether the graph can be played (each must hold). Ports: "output",
// "conditionsOutput".
class InitializeNode : public BaseNode {
  public:
    static constexpr const char* kConditionsOutput = "conditionsOutput";
    static constexpr const char* kOutput = "output";

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
