#pragma once

#include "events/GraphActivePeopleContainer.h"
#include "events/graph/IActivePersonNode.h"
#include "people/household/PersonSetupData.h"
#include "platform/graph/Node.h"

namespace hw::events {

// Declares a person who exists only for the event (a date, a stranger, a baby before it joins the family;
// personType 7-12), made from the authored records (personSetupData) for each run. No ports.
class GeneratePersonNode : public platform::Node, public IActivePersonNode {
  public:
    GraphActivePeopleContainer::PersonType personType =
        GraphActivePeopleContainer::PersonType::GeneratedPerson1;
    people::PersonSetupData personSetupData;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void SetPersonDataToContainer(int containerMainPersonId, GraphActivePeopleContainer& container) override;
    bool CanProcessPerson(int containerMainPersonId) const override;
};

}  // namespace hw::events
