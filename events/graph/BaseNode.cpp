/*
 * Passes control from node to node by direct calls. Both Complete and CompleteTo go through
 * HandOn, which ends the node's wait and brackets the successors with the graph's control depth,
 * so that the graph can tell a waiting run from a stalled one.
 */
#include "events/graph/BaseNode.h"

#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseGraph.h"
#include "platform/graph/NodePort.h"

namespace hw::events {

std::any BaseNode::GetValue(const platform::NodePort& port) const {
    (void)port;
    return {};
}

template <class ActivateNext>
void BaseNode::HandOn(ActivateNext&& activateNext) {
    // A late callback of a run that has ended hands nothing on.
    if (owner_ != nullptr && !graphActivePeopleContainer_) return;
    // Kept in a local because a successor may dispose the graph's index, which nulls owner_, while
    // LeaveControl must still match EnterControl.
    BaseGraph* graph = owner_;
    if (graph != nullptr) graph->EnterControl();
    // Cleared before the successors run: in a loop back to this node, clearing it afterwards would
    // erase the new wait.
    waiting_ = false;
    activateNext();
    if (graph != nullptr) graph->LeaveControl();
}

void BaseNode::Complete(std::string_view portName) {
    HandOn([&] { ActivateConnected(portName); });
}

void BaseNode::CompleteTo(BaseNode* next) {
    HandOn([next] {
        if (next != nullptr) ActivateAsSuccessor(*next);
    });
}

void BaseNode::Abandon() {
    Complete({});
}

// The mark comes first because Activate may complete at once and clear it; set afterwards, it
// would make a finished node look waiting and hide a stall.
void BaseNode::ActivateAsSuccessor(BaseNode& next) {
    next.waiting_ = true;
    next.Activate();
}

void BaseNode::ActivateConnected(std::string_view portName) {
    platform::NodePort* port = GetOutputPort(portName);
    if (port == nullptr) return;
    // A successor may end the run (the graph then resets every node); the rest of this port belongs to
    // the run that ended and is not served.
    const GraphActivePeopleContainer* run = graphActivePeopleContainer_.get();
    // The run pointer is only compared, never dereferenced, since its container may be gone by
    // then.
    for (int i = 0; i < port->ConnectionCount(); ++i) {
        if (graphActivePeopleContainer_.get() != run) return;
        platform::NodePort* connected = port->GetConnection(i);
        auto* next = dynamic_cast<BaseNode*>(connected ? connected->node() : nullptr);
        if (next != nullptr) ActivateAsSuccessor(*next);
    }
}

void BaseNode::Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) {
    graphActivePeopleContainer_ = std::move(graphActivePeopleContainer);
}

void BaseNode::Reset() {
    graphActivePeopleContainer_.reset();
}

void BaseNode::Dispose() {
    graphActivePeopleContainer_.reset();
}

bool BaseNode::HasOutputPort(std::string_view portName) const {
    platform::NodePort* port = GetOutputPort(portName);
    if (port == nullptr) return false;
    for (platform::NodePort* connected : port->GetConnections())
        if (connected != nullptr && connected->IsConnected()) return true;
    return false;
}

}  // namespace hw::events
