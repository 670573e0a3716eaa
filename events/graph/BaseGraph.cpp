/*
 * Sorts the asset's nodes by the interfaces they implement, then uses these indexes to test
 * whether the graph can be played and to run it. Activate binds the nodes to the people of the run
 * and starts the start node; from there the nodes pass control among themselves, reporting through
 * EnterControl and LeaveControl. A run ends in OnRunCompleted, reached from an end node, from a
 * stall or from a missing start node, while Dispose drops a run without its callback.
 */
#include "events/graph/BaseGraph.h"

#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseNode.h"
#include "events/graph/CompleteNode.h"
#include "events/graph/IActivePersonNode.h"
#include "events/graph/IConditionNode.h"
#include "events/graph/InitializeNode.h"
#include "platform/graph/NodePort.h"
#include "platform/runtime/Log.h"

namespace hw::events {

// A null asset becomes an empty graph, so that name() and Asset() can dereference asset_
// unchecked.
BaseGraph::BaseGraph(std::unique_ptr<platform::NodeGraph> asset) : asset_(std::move(asset)) {
    if (!asset_) asset_ = std::make_unique<platform::NodeGraph>();
}

BaseGraph::~BaseGraph() {
    Dispose();
}

void BaseGraph::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    nodes_.clear();
    nodes_.reserve(static_cast<std::size_t>(asset_->NodeCount()));
    completeNodes_.clear();
    activePeopleNodes_.clear();
    initializeNode_ = nullptr;
    for (const std::unique_ptr<platform::Node>& node : asset_->nodes()) {
        // An executable node is never indexed as a role, since the role test is the else branch;
        // nodes of neither kind are ignored. The indexes hold raw pointers to nodes that asset_
        // owns.
        if (auto* executable = dynamic_cast<INode*>(node.get())) {
            nodes_.push_back(executable);
            if (auto* base = dynamic_cast<BaseNode*>(node.get())) base->owner_ = this;
            if (auto* start = dynamic_cast<InitializeNode*>(node.get()))
                initializeNode_ = start;
            else if (auto* end = dynamic_cast<CompleteNode*>(node.get()))
                completeNodes_.push_back(end);
        } else if (auto* role = dynamic_cast<IActivePersonNode*>(node.get())) {
            activePeopleNodes_.push_back(role);
        }
    }
}

std::shared_ptr<GraphActivePeopleContainer> BaseGraph::GetGraphActivePeopleContainer(int activePersonId) {
    Initialize();
    auto container = std::make_shared<GraphActivePeopleContainer>();
    container->Initialize();
    for (IActivePersonNode* role : activePeopleNodes_)
        role->SetPersonDataToContainer(activePersonId, *container);
    return container;
}

// Roles are tested before the binding is built, so a refused person costs no condition run. With
// no conditions wired, filled roles are enough.
bool BaseGraph::CanProcess(int personId) {
    Initialize();
    if (initializeNode_ == nullptr) return false;
    for (IActivePersonNode* role : activePeopleNodes_)
        if (!role->CanProcessPerson(personId)) return false;
    std::shared_ptr<GraphActivePeopleContainer> binding = GetGraphActivePeopleContainer(personId);

    std::vector<BaseNode*> conditions;
    if (platform::NodePort* port = initializeNode_->GetOutputPort(InitializeNode::kConditionsOutput)) {
        for (platform::NodePort* connected : port->GetConnections()) {
            platform::Node* node = connected ? connected->node() : nullptr;
            if (dynamic_cast<IConditionNode*>(node) == nullptr) continue;
            if (auto* condition = dynamic_cast<BaseNode*>(node)) conditions.push_back(condition);
        }
    }
    bool playable = true;
    for (BaseNode* condition : conditions) {
        condition->Initialize(binding);
        condition->Activate();
        if (!dynamic_cast<IConditionNode*>(condition)->CanProcess()) {
            playable = false;
            break;
        }
    }
    // Releases the temporary binding from all collected conditions, even those after a failure. If
    // the second of three fails, the third was never activated but is disposed as well.
    for (BaseNode* condition : conditions) condition->Dispose();
    return playable;
}

void BaseGraph::Activate(int personId, Callback callback) {
    Initialize();
    if (isRunning_) {
        platform::Log::Error("[Graph] '" + name() + "' is already running; the second start is ignored");
        return;
    }
    runPeople_ = GetGraphActivePeopleContainer(personId);
    runCallback_ = std::move(callback);
    // Must be set before any node starts: OnRunCompleted and LeaveControl do nothing while it is
    // false, so an end reached at once would be lost.
    isRunning_ = true;
    for (CompleteNode* end : completeNodes_)
        end->onComplete().Add([this](bool saveCategoryProgress) { OnRunCompleted(saveCategoryProgress); });
    // Every node gets the binding before the first one starts, because a node of a graph hands
    // nothing on without it.
    for (INode* node : nodes_) node->Initialize(runPeople_);
    if (initializeNode_ == nullptr) {
        platform::Log::Error("[Graph] '" + name() + "' has no start node; the event ends at once");
        OnRunCompleted(false);
        return;
    }
    // Holds the depth at 1 or more until the start node returns. Its own hand-on goes from 1 to 2
    // and back to 1, so the stall check runs only at the last LeaveControl, once the whole chain
    // has settled.
    EnterControl();
    initializeNode_->waiting_ = true;
    initializeNode_->Activate();
    LeaveControl();
}

// The depth is lowered before isRunning_ is tested, so the count stays balanced when the run ended
// inside the chain.
void BaseGraph::LeaveControl() {
    if (--controlDepth_ > 0 || !isRunning_) return;
    for (const std::unique_ptr<platform::Node>& node : asset_->nodes())
        if (auto* base = dynamic_cast<BaseNode*>(node.get()); base && base->waiting_) return;
    platform::Log::Error("[Graph] '" + name() + "' stopped before reaching an end node; the event is ended");
    OnRunCompleted(false);
}

// Activate adds a listener to each end node per run; left in place, they would pile up from run to
// run.
void BaseGraph::ClearEndListeners() {
    for (CompleteNode* end : completeNodes_) end->onComplete().Clear();
}

// The first end wins; a later one finds isRunning_ false and is ignored.
void BaseGraph::OnRunCompleted(bool saveCategoryProgress) {
    if (!isRunning_) return;
    ClearEndListeners();
    for (INode* node : nodes_) {
        node->Reset();
        if (auto* base = dynamic_cast<BaseNode*>(node)) base->waiting_ = false;
    }
    // The binding and callback move to locals and the run state is cleared first, so the callback
    // finds the graph idle and may start it again.
    std::shared_ptr<GraphActivePeopleContainer> people = std::move(runPeople_);
    Callback callback = std::move(runCallback_);
    runPeople_.reset();
    runCallback_ = nullptr;
    isRunning_ = false;
    if (people) people->UnpauseAllPeople();
    if (callback) callback(people, saveCategoryProgress);
}

// The nodes must still exist here, so the destructor calls this before asset_ is destroyed.
// Clearing isInitialized_ makes the next Initialize index the nodes again.
void BaseGraph::Dispose() {
    ClearEndListeners();
    for (INode* node : nodes_) {
        node->Reset();
        node->Dispose();
        if (auto* base = dynamic_cast<BaseNode*>(node)) {
            base->waiting_ = false;
            base->owner_ = nullptr;
        }
    }
    nodes_.clear();
    activePeopleNodes_.clear();
    initializeNode_ = nullptr;
    completeNodes_.clear();
    isInitialized_ = false;
    isRunning_ = false;
    controlDepth_ = 0;
    runPeople_.reset();
    runCallback_ = nullptr;
}

}  // namespace hw::events
