#pragma once

#include <string>

#include "events/graph/BaseNode.h"

namespace hw::test {

// A node wired after the node under test: counts how often that one handed on.
class CountingNode : public events::BaseNode {
  public:
    static inline int reached = 0;
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort(kInputPort);
        return true;
    }
    void Activate() override { ++reached; }
};

}  // namespace hw::test
