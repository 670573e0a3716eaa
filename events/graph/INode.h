#pragma once

#include <memory>

namespace hw::events {

class GraphActivePeopleContainer;

// An executable node of an event graph: it is given the run's role binding when a run starts, and
// forgets it when the run ends or the graph is released.
class INode {
  public:
    virtual ~INode() = default;
    virtual void Reset() = 0;
    virtual void Initialize(std::shared_ptr<GraphActivePeopleContainer> graphActivePeopleContainer) = 0;
    virtual void Dispose() = 0;
};

}  // namespace hw::events
