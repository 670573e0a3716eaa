#pragma once

#include <memory>
#include <string>

#include "core/model/EducationType.h"
#include "core/model/RelationshipType.h"
#include "core/model/WorkType.h"
#include "events/graph/BaseNode.h"
#include "events/nodes/NodePeople.h"
#include "people/types/GenderType.h"
#include "people/types/WorkStatusType.h"

// The nodes that edit the records of a run's person. Edits go to the in-memory records; the run's end saves
// them.
namespace hw::events {

// A node acting on one role (personType): it acts at once and hands on through "output". A role the run
// has not bound, or a record the person lacks, is left as it is. Ports: "input" -> "output".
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

// Adds ageToAdd years to the role's age.
class PersonChangeAgeNode : public BasePersonNode {
  public:
    int ageToAdd = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Changes the role's stats by healthToAdd, intellectToAdd and happinessToAdd points: a gain as written, a
// loss scaled by the event tuning for the stat's current value; each stat stays within 0..100.
class PersonChangeStatsNode : public BasePersonNode {
  public:
    int healthToAdd = 0;
    int intellectToAdd = 0;
    int happinessToAdd = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Sets the role's education to educationType at level.
class PersonEducationNode : public BasePersonNode {
  public:
    core::EducationType educationType = core::EducationType::None;
    int level = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Sets the role's job to workType at workLevel.
class PersonWorkNode : public BasePersonNode {
  public:
    core::WorkType workType = core::WorkType::None;
    int workLevel = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Sets the role's career status to setupWorkStatusType (0 none yet ... 6 director) and its score to 0.
class PersonWorkStatusNode : public BasePersonNode {
  public:
    people::WorkStatusType setupWorkStatusType = people::WorkStatusType::InitNone;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Sets the role's relationship to relationshipType at relationshipLevel.
class PersonRelationshipDataNode : public BasePersonNode {
  public:
    core::RelationshipType relationshipType = core::RelationshipType::None;
    int relationshipLevel = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Income is not a person record: changes nothing (addIncome is read, not used).
class PersonIncomeNode : public BasePersonNode {
  public:
    int addIncome = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Sets the role's gender to genderType (0 male, 1 female).
class PersonSetGenderNode : public BasePersonNode {
  public:
    people::GenderType genderType = people::GenderType::Male;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Sets the role's first name and surname to personName and personSurname.
class PersonSetNameNode : public BasePersonNode {
  public:
    std::string personName;
    std::string personSurname;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Marks the role as revived or not (wasRevived), as ConditionPersonReviveNode reads it.
class PersonSetReviveNode : public BasePersonNode {
  public:
    bool wasRevived = false;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Gives the role a random first name of its gender.
class PersonSetRandomNameNode : public BasePersonNode {
  public:
    void Activate() override;
};

// Asks the player for the person's name (a random one of its gender offered) and stores the answer;
// without the question on the screen, or for a role with no stored person, the name stays.
class PersonSelectNameNode : public BasePersonNode {
  public:
    void Activate() override;
};

// Lets the player set up the new person (gender, skin, name) and names it with what was chosen; ends when
// the set-up closes. Without a set-up screen, or for a role with no stored person, the person is left as
// it is and the node ends at once.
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

}  // namespace hw::events
