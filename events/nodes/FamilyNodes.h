#pragma once

#include <string>

#include "events/graph/BaseNode.h"
#include "events/nodes/NodePeople.h"
#include "events/nodes/PersonRecordNodes.h"

// The nodes that change the household: who lives in the house and how they are related, and the people's
// models.
namespace hw::events {

// A stored person (the role's) joins the household; with analyticsAddHousePerson it is reported as
// "new_person" with that reason.
class PersonAddToHouseNode : public BasePersonNode {
  public:
    std::string analyticsAddHousePerson;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Gives the role the model of the stored counter "PersonModelIndex" (IncrementModelIndexNode moves it on).
class PersonSetModelIndexNode : public BasePersonNode {
  public:
    void Activate() override;
};

// Shows (isActive) or hides the model of the role's person in the house; nothing for a person outside it.
class ChangePersonModelActivityNode : public BasePersonNode {
  public:
    bool isActive = false;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Someone dies or leaves (peronTypeToRemove, a role): out of the house, out of the partner's, parents' and
// children's lists, records deleted, role unbound; with analyticsRemovePersonReason it is reported as
// "dead" with that reason. Ports: "input" -> "output".
class PersonRemoveConnectionNode : public BaseNode {
  public:
    PersonType peronTypeToRemove = PersonType::ActivePerson;
    std::string analyticsRemovePersonReason;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Stores a generated person (activePersonType) and links it into the family (slotTypeToSet): as a child of
// the active person and the partner (4-6; it takes their surname and skin, and the other children as
// siblings), or as the active person's partner (1; sharing their parents and children). Parents (2, 3)
// are not linked (logged). Ports: "input" -> "output".
class PersonSetConnectionNode : public BaseNode {
  public:
    PersonType slotTypeToSet = PersonType::Partner;
    PersonType activePersonType = PersonType::GeneratedPerson1;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;

  private:
    void LinkChild(PersonType parentType, int childId, people::AllPersonData& child);
    void LinkPartner(int partnerId, people::AllPersonData& partner);
};

// Moves the stored counter "PersonModelIndex" on by one, for the next PersonSetModelIndexNode.
// Ports: "input" -> "output".
class IncrementModelIndexNode : public BaseNode {
  public:
    static constexpr const char* kModelIndexKey = "PersonModelIndex";
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
