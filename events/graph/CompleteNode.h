#pragma once

#include "events/graph/BaseNode.h"
#include "platform/engine/EngineEvent.h"

namespace hw::events {

// An end node: reaching it ends the run; saveCategoryProgress (true by default) says whether the event
// counts as progress of its category. Ports: "input".
class CompleteNode : public BaseNode {
  public:
    static constexpr const char* kInput = "input";

    bool saveCategoryProgress = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    // Whatever the port, raises onComplete with saveCategoryProgress.
    void Complete(std::string_view portName) override;

    platform::EngineEvent<bool>& onComplete() { return onComplete_; }

  private:
    platform::EngineEvent<bool> onComplete_;
};

}  // namespace hw::events
