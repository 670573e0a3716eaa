#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/graph/BaseNode.h"
#include "events/nodes/NodePeople.h"
#include "people/person/HandObjectType.h"
#include "people/person/PersonAnimationType.h"
#include "people/types/NPCModelType.h"

// The nodes that place people in a scene: walks, their own actions held, what they hold, visitors.
namespace hw::events {

// Walks the role's person (personType) to the house's action point named selectedName and ends on arrival,
// or where a stopped walk leaves the person; a person not in the house, a movePointId past the house's
// points or an unknown name is logged and ends at once. cutSceneMovementType: 0 walk, 1 walk or teleport
// when farther than the person's age allows, 2 teleport (ends at once), 3 walk at moveSpeed (world units
// a second) playing moveAnimationType. Ports: "input" -> "output".
class MovePersonNode : public BaseNode {
  public:
    enum class CutSceneMovementType : std::int32_t {
        Default = 0,
        DefaultAllowTeleport = 1,
        ForceTeleport = 2,
        Custom = 3
    };
    PersonType personType = PersonType::ActivePerson;
    CutSceneMovementType cutSceneMovementType = CutSceneMovementType::Default;
    float moveSpeed = 0;
    people::PersonAnimationType moveAnimationType = people::PersonAnimationType::None;
    int movePointId = 0;
    std::string selectedName;  // the action point walked to, by its object name

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;

  private:
    int activation_ = 0;  // an arrival from before a reset hands nothing on
};

// Holds (pause) or lets go of the role's person's own house action for the rest of the run; the run's end
// lets go of what is still held. Ends at once. Ports: "input" -> "output".
class PersonCurrentActionActivityNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool pause = false;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Puts the listed objects (handObjectTypes) in the role's person's hands (isSet), or empties them; ends at
// once. Ports: "input" -> "output".
class PersonHandObjectNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool isSet = false;
    std::vector<people::HandObjectType> handObjectTypes;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// A visitor for one scene: the records of the role (personType, a generated person; an ordinary stranger
// without records) become a person of the house, standing idle, until RemoveNPCNode sends it away or the
// run ends (npcModelType is read, not used). Ends at once. Ports: "input" -> "output".
class SpawnNPCNode : public BaseNode {
  public:
    PersonType personType = PersonType::GeneratedPerson1;
    people::NPCModelType npcModelType = people::NPCModelType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;

  private:
    std::vector<int> spawned_;  // still in the house, for the run's end
    friend class RemoveNPCNode;
};

// Sends the role's visitor away: out of the house and the store, and the role unbound. Ends at once.
// Ports: "input" -> "output".
class RemoveNPCNode : public BaseNode {
  public:
    PersonType personType = PersonType::GeneratedPerson1;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    // Takes a visitor out of the house and the store, and unbinds the role that named it.
    static void RemoveVisitor(GraphActivePeopleContainer* container, PersonType type, int id);
};

}  // namespace hw::events
