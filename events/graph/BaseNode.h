#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "events/graph/INode.h"
#include "platform/graph/Node.h"

namespace hw::events {

class BaseGraph;

// The base of every executable node. A node does its work in Activate and hands control on with
// Complete(port); a node that waits (a popup, a delay) returns from Activate and completes later.
class BaseNode : public platform::Node, public INode {
  public:
    // Port names shared by the node library.
    static constexpr const char* kInputPort = "input";
    static constexpr const char* kOutputPort = "output";
    static constexpr const char* kGoodOutputPort = "goodOutput";
    static constexpr const char* kBadOutputPort = "badOutput";

    // Graph nodes answer no value queries.
    std::any GetValue(const platform::NodePort& port) const override;

    virtual void Activate() = 0;
    // Activates, in connection order, every executable node wired to the named output port. Depth first:
    // a successor that completes at once runs its chain before the next connection is served. An unknown
    // port does nothing (the run stalls there).
    virtual void Complete(std::string_view portName);
    // Gives up without handing on (after logging why): the run then ends as soon as nothing else of it
    // waits, instead of hanging on this node.
    void Abandon();
    // Hands control on to one chosen node instead of a port's connections (a popup's picked answer). The
    // node counts as completed either way, so a run that stops after it is still caught; null hands on
    // to nothing.
    void CompleteTo(BaseNode* next);

    void Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) override;
    void Reset() override;
    void Dispose() override;

    // True when a port wired to the named output port is itself connected.
    bool HasOutputPort(std::string_view portName) const;

    // The run's role binding; null outside a run.
    GraphActivePeopleContainer* ActivePeopleContainer() const { return graphActivePeopleContainer_.get(); }

  protected:
    std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer_;

  private:
    friend class BaseGraph;
    // Ends this node's wait and runs the successors that activateNext starts, inside the graph's control.
    template <class ActivateNext>
    void HandOn(ActivateNext&& activateNext);
    void ActivateConnected(std::string_view portName);
    static void ActivateAsSuccessor(BaseNode& next);

    BaseGraph* owner_ = nullptr;  // the graph that indexed this node
    bool waiting_ = false;        // activated and not yet completed in the current run
};

}  // namespace hw::events
