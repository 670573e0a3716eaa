#pragma once

#include <memory>

#include "events/GraphActivePeopleContainer.h"
#include "events/graph/IActivePersonNode.h"
#include "platform/graph/Node.h"

namespace hw::events {

// Declares a household role (personType: 0 the person played for, 1 their partner, 2 mom, 3 dad, 4-6 the
// children) and binds it to that person's records for a run; a graph whose roles cannot be filled is not
// played for that person. No ports.
class ActivePersonNode : public platform::Node, public IActivePersonNode {
  public:
    GraphActivePeopleContainer::PersonType personType = GraphActivePeopleContainer::PersonType::ActivePerson;

    struct Resolved {
        int id = -1;
        std::shared_ptr<people::AllPersonData> data;
        bool ok = false;
    };
    // The person filling `role` for the main person, from the person store.
    static Resolved Resolve(GraphActivePeopleContainer::PersonType role, int mainPersonId);

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void SetPersonDataToContainer(int containerMainPersonId, GraphActivePeopleContainer& container) override;
    bool CanProcessPerson(int containerMainPersonId) const override;
};

}  // namespace hw::events
