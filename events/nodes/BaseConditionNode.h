#pragma once

#include "events/graph/BaseNode.h"
#include "events/graph/IConditionNode.h"

namespace hw::events {

// A node that tests the game's state once per activation and answers through "goodOutput" or
// "badOutput". Subclasses read their own fields in LoadFields.
class BaseConditionNode : public BaseNode, public IConditionNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) final;
    bool CanProcess() const override { return canProcess_; }
    void Dispose() override;

  protected:
    virtual bool LoadFields(const nlohmann::json& fields, std::string& error) = 0;
    void SetCompleteSuccess(bool isSuccess);

  private:
    bool canProcess_ = false;
};

}  // namespace hw::events
