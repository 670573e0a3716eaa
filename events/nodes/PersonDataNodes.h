#pragma once

#include <string>

#include "core/model/EducationType.h"
#include "core/model/PetType.h"
#include "core/model/RelationshipType.h"
#include "core/model/WorkType.h"
#include "events/graph/BaseNode.h"
#include "events/nodes/NodePeople.h"
#include "people/types/GenderType.h"
#include "people/types/WorkStatusType.h"

// The nodes that edit the people of a run, the household and the graph counters. Each acts at once and
// fires "output" (the custom index fires one of its index ports). Edits go to the in-memory records; the
// run's end saves them.
namespace hw::events {

// A node acting on one role, with "input" and "output".
class BasePersonNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool Load(const nlohmann::json& fields, std::string& error) final;

  protected:
    virtual bool LoadFields(const nlohmann::json& fields, std::string& error) {
        (void)fields;
        (void)error;
        return true;
    }
    std::shared_ptr<people::AllPersonData> Person() const { return RolePersonData(*this, personType); }
};

class PersonChangeAgeNode : public BasePersonNode {
  public:
    int ageToAdd = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonChangeStatsNode : public BasePersonNode {
  public:
    int healthToAdd = 0;
    int intellectToAdd = 0;
    int happinessToAdd = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonEducationNode : public BasePersonNode {
  public:
    core::EducationType educationType = core::EducationType::None;
    int level = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonWorkNode : public BasePersonNode {
  public:
    core::WorkType workType = core::WorkType::None;
    int workLevel = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonWorkStatusNode : public BasePersonNode {
  public:
    people::WorkStatusType setupWorkStatusType = people::WorkStatusType::InitNone;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonRelationshipDataNode : public BasePersonNode {
  public:
    core::RelationshipType relationshipType = core::RelationshipType::None;
    int relationshipLevel = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Income is not a person record: changes nothing.
class PersonIncomeNode : public BasePersonNode {
  public:
    int addIncome = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonSetGenderNode : public BasePersonNode {
  public:
    people::GenderType genderType = people::GenderType::Male;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonSetNameNode : public BasePersonNode {
  public:
    std::string personName;
    std::string personSurname;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonSetReviveNode : public BasePersonNode {
  public:
    bool wasRevived = false;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// A stored person joins the household; with a reason it is reported as "new_person".
class PersonAddToHouseNode : public BasePersonNode {
  public:
    std::string analyticsAddHousePerson;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class PersonSetModelIndexNode : public BasePersonNode {
  public:
    void Activate() override;
};

// Someone dies or leaves: out of the house, out of the family lists, records deleted; with a reason it is
// reported as "dead".
class PersonRemoveConnectionNode : public BaseNode {
  public:
    PersonType peronTypeToRemove = PersonType::ActivePerson;
    std::string analyticsRemovePersonReason;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Stores a generated person and links it into the family as a child or the partner.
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

class IncrementModelIndexNode : public BaseNode {
  public:
    static constexpr const char* kModelIndexKey = "PersonModelIndex";
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// A counter kept in the preferences for good, one per index type.
enum class CustomIndexType : std::int32_t { None = 0, SelectWork = 1 };
std::string CustomIndexKey(CustomIndexType indexType);

class CustomIndexNode : public BaseNode {
  public:
    static constexpr const char* kIndexesOutputs = "indexesOutputs";
    static constexpr const char* kDefaultOutput = "defaultOutput";
    CustomIndexType indexType = CustomIndexType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;

  private:
    int outputsCount_ = 0;
};

class IncrementCustomIndexNode : public BaseNode {
  public:
    CustomIndexType indexType = CustomIndexType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Adds to the event's pending money (a cost scaled by the balance).
class AddMoneyNode : public BaseNode {
  public:
    int addMoney = 0;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

class PersonSetRandomNameNode : public BasePersonNode {
  public:
    void Activate() override;
};

// A node whose work needs a part of the game that is not in yet (the name and customisation popups,
// clothes): the person is left as it is and the event goes on.
// Asks the player for the person's name (a random one of its gender offered) and stores the answer;
// without the question on the screen, or for a role with no stored person, the name stays.
class PersonSelectNameNode : public BasePersonNode {
  public:
    void Activate() override;
};
// Lets the player set up the new person (gender, skin, name) and names it with what was chosen. Without a
// set-up screen, or for a role with no stored person, the person is left as it is.
class PersonSetupPopupNode : public BasePersonNode {
  public:
    void Activate() override;
};
// Dresses a person of the house in a random outfit of its gender (new skin colour, every group filled)
// and saves it; nothing for a person outside the house or a model without clothes.
class PersonRandomClothesNode : public BasePersonNode {
  public:
    void Activate() override;
};

// Shows or hides the model of a person in the house; nothing for a person outside it.
class ChangePersonModelActivityNode : public BasePersonNode {
  public:
    bool isActive = false;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

class AddPetNode : public BaseNode {
  public:
    core::PetType petType = core::PetType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Opens the hot category for good when the playing event is one of it.
class UnlockHotCategoryNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

class DebugNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
