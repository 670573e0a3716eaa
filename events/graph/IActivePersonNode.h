#pragma once

namespace hw::events {

class GraphActivePeopleContainer;

// A role node: declares a person role the graph needs, binds it when a run starts and vetoes people for
// whom the role cannot be filled. Not executable; it has no ports.
class IActivePersonNode {
  public:
    virtual ~IActivePersonNode() = default;
    virtual void SetPersonDataToContainer(int containerMainPersonId,
                                          GraphActivePeopleContainer& container) = 0;
    virtual bool CanProcessPerson(int containerMainPersonId) const = 0;
};

}  // namespace hw::events
