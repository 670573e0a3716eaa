#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graph/NodeGraph.h"

namespace hw::events {

class BaseNode;
class CompleteNode;
class GraphActivePeopleContainer;
class IActivePersonNode;
class INode;
class InitializeNode;

// One authored event graph and the engine that runs it. The graph keeps its current run in its nodes, so
// only one run of a graph may be active at a time.
class BaseGraph {
  public:
    // Called once per run, when the first end node fires, with the run's binding and whether the event
    // counts as progress of its category.
    using Callback =
        std::function<void(std::shared_ptr<GraphActivePeopleContainer>, bool saveCategoryProgress)>;

    explicit BaseGraph(std::unique_ptr<platform::NodeGraph> asset);
    ~BaseGraph();
    BaseGraph(const BaseGraph&) = delete;
    BaseGraph& operator=(const BaseGraph&) = delete;

    const std::string& name() const { return asset_->name(); }
    platform::NodeGraph& Asset() const { return *asset_; }

    // Indexes the nodes once; later calls do nothing until Dispose.
    void Initialize();
    bool IsInitialized() const { return isInitialized_; }
    // Whether the graph can be played for that household member now: every role can be filled and no
    // entry condition fails. A graph without a start node is never playable.
    bool CanProcess(int personId);
    // Starts a run for the person. A run whose control stops with nothing left waiting (no end node
    // reached) is ended with a logged error, without category progress, so that the event never stays
    // active for ever.
    void Activate(int personId, Callback callback);
    bool IsRunning() const { return isRunning_; }
    // The role binding of the run in progress; null between runs.
    const std::shared_ptr<GraphActivePeopleContainer>& RunPeople() const { return runPeople_; }
    // A fresh role binding for the person.
    std::shared_ptr<GraphActivePeopleContainer> GetGraphActivePeopleContainer(int activePersonId);
    // Resets and disposes every node and drops the indexes.
    void Dispose();

  private:
    friend class BaseNode;
    // Control entering and leaving a node chain of this graph; when the outermost chain ends during a run
    // and no node is waiting, the run has stalled.
    void EnterControl() { ++controlDepth_; }
    void LeaveControl();
    void OnRunCompleted(bool saveCategoryProgress);
    void ClearEndListeners();

    std::unique_ptr<platform::NodeGraph> asset_;
    std::vector<INode*> nodes_;
    InitializeNode* initializeNode_ = nullptr;
    std::vector<CompleteNode*> completeNodes_;
    std::vector<IActivePersonNode*> activePeopleNodes_;
    bool isInitialized_ = false;

    bool isRunning_ = false;
    int controlDepth_ = 0;
    std::shared_ptr<GraphActivePeopleContainer> runPeople_;
    Callback runCallback_;
};

}  // namespace hw::events
