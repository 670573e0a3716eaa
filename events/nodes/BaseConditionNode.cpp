/*
 * Gives condition nodes their common ports and a stored result. Load adds the ports before the
 * subclass reads its fields, and SetCompleteSuccess ends the test.
 */
#include "events/nodes/BaseConditionNode.h"

namespace hw::events {

bool BaseConditionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kGoodOutputPort);
    AddOutputPort(kBadOutputPort);
    return LoadFields(fields, error);
}

void BaseConditionNode::Dispose() {
    canProcess_ = false;
    BaseNode::Dispose();
}

void BaseConditionNode::SetCompleteSuccess(bool isSuccess) {
    // Stored before completing, so code that runs during Complete already reads the new result
    // from CanProcess.
    canProcess_ = isSuccess;
    Complete(isSuccess ? kGoodOutputPort : kBadOutputPort);
}

}  // namespace hw::events
