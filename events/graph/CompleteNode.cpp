/*
 * Ends a run: activation raises onComplete_ with the saveCategoryProgress flag, which BaseGraph
 * listens to.
 */
#include "events/graph/CompleteNode.h"

namespace hw::events {

bool CompleteNode::Load(const nlohmann::json& fields, std::string& error) {
    if (auto it = fields.find("saveCategoryProgress"); it != fields.end()) {
        if (!it->is_boolean()) {
            error = "\"saveCategoryProgress\" must be true or false";
            return false;
        }
        saveCategoryProgress = it->get<bool>();
    }
    AddInputPort(kInput);
    return true;
}

void CompleteNode::Activate() {
    Complete("output");
}

// Replaces the base hand-on, so no successor is activated; the graph clears this node's waiting
// mark when it ends the run.
void CompleteNode::Complete(std::string_view portName) {
    (void)portName;
    onComplete_.Invoke(saveCategoryProgress);
}

}  // namespace hw::events
