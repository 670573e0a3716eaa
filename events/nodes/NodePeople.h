#pragma once

#include <memory>

#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseNode.h"
#include "people/records/AllPersonData.h"

namespace hw::events {

using PersonType = GraphActivePeopleContainer::PersonType;

// The records of the person a node's role names in the running graph; null outside a run or when the run
// has not bound the role.
inline std::shared_ptr<people::AllPersonData> RolePersonData(const BaseNode& node, PersonType type) {
    GraphActivePeopleContainer* container = node.ActivePeopleContainer();
    return container != nullptr ? container->GetPersonData(type) : nullptr;
}

// -1 outside a run or for an unbound role.
inline int RolePersonId(const BaseNode& node, PersonType type) {
    GraphActivePeopleContainer* container = node.ActivePeopleContainer();
    return container != nullptr ? container->GetPersonId(type) : -1;
}

// The run's role binding, or an empty one outside a run (for texts that read graph variables).
inline const GraphActivePeopleContainer& RunOrEmpty(const BaseNode& node) {
    static const GraphActivePeopleContainer kNoRun;
    const GraphActivePeopleContainer* container = node.ActivePeopleContainer();
    return container != nullptr ? *container : kNoRun;
}

}  // namespace hw::events
