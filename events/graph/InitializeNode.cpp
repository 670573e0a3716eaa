/*
 * Starts a run by completing through "output" as soon as it is activated; "conditionsOutput" is
 * only declared here, not completed.
 */
#include "events/graph/InitializeNode.h"

namespace hw::events {

bool InitializeNode::Load(const nlohmann::json& fields, std::string& error) {
    (void)fields;
    (void)error;
    AddOutputPort(kConditionsOutput);
    AddOutputPort(kOutput);
    return true;
}

void InitializeNode::Activate() {
    Complete(kOutput);
}

}  // namespace hw::events
