#pragma once

#include "core/model/EducationType.h"
#include "core/model/PetType.h"
#include "core/model/RelationshipType.h"
#include "core/model/WorkType.h"
#include "events/nodes/BaseConditionNode.h"
#include "events/nodes/NodePeople.h"
#include "people/types/GenderType.h"
#include "platform/engine/Math.h"

// The condition nodes of the event graphs: each tests once per activation and hands on through
// "goodOutput" when it holds, "badOutput" when not (ports: "input" -> "goodOutput" | "badOutput"); wired to
// InitializeNode's "conditionsOutput" it decides whether the graph can be played. A role the run has not
// bound fails every person condition. Ranges are {"x": min, "y": max} and hold both ends.
namespace hw::events {

inline bool InRange(int value, platform::Vector2Int range) {
    return range.x <= value && value <= range.y;
}

// Whether the role (personType) has between minMaxChildrenCount children.
class ConditionChildrenCountNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    platform::Vector2Int minMaxChildrenCount{0, 0};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the stored lose count ("LoseIndex": families lost so far) is loseIndexToCheck.
class ConditionLoseIndexNode : public BaseConditionNode {
  public:
    int loseIndexToCheck = 0;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the balance lies within minMaxMoney.
class ConditionMoneyNode : public BaseConditionNode {
  public:
    platform::Vector2Int minMaxMoney{-2147483647 - 1, 2147483647};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the number of people in the house lies within peopleCountInHouse.
class ConditionPeopleCountNode : public BaseConditionNode {
  public:
    platform::Vector2Int peopleCountInHouse{0, 0};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role's age lies within minMaxAge years.
class ConditionPersonAgeNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    platform::Vector2Int minMaxAge{0, 0};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role's education is educationType at a level within minMaxEducationLevel.
class ConditionPersonEducationNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    core::EducationType educationType = core::EducationType::None;
    platform::Vector2Int minMaxEducationLevel{0, 100};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role's gender is genderType.
class ConditionPersonGenderNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    people::GenderType genderType = people::GenderType::Male;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Always holds: income is not a person record (minMaxIncome is read, not used).
class ConditionPersonIncomeNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    platform::Vector2Int minMaxIncome{0, 0};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the family has a pet of petType (checkPositive false: whether it has none).
class ConditionHasPetNode : public BaseConditionNode {
  public:
    core::PetType petType = core::PetType::None;
    bool checkPositive = true;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role's person lives in the house.
class ConditionPersonInHouseNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role was revived (isInverse: was not).
class ConditionPersonReviveNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool isInverse = false;
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether each checked stat of the role (checkHealth, checkIntellect, checkHappiness) lies within its
// range (0..100).
class ConditionPersonStatsNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    bool checkHealth = true;
    platform::Vector2Int minMaxHealth{0, 100};
    bool checkIntellect = true;
    platform::Vector2Int minMaxIntellect{0, 100};
    bool checkHappiness = true;
    platform::Vector2Int minMaxHappiness{0, 100};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role's job is workType at a level within minMaxWorkLevel.
class ConditionPersonWorkNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    core::WorkType workType = core::WorkType::None;
    platform::Vector2Int minMaxWorkLevel{0, 100};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

// Whether the role's relationship is relationshipType at a level within minMaxRelationshipLevel.
class ConditionRelationshipNode : public BaseConditionNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    core::RelationshipType relationshipType = core::RelationshipType::None;
    platform::Vector2Int minMaxRelationshipLevel{0, 100};
    void Activate() override;

  protected:
    bool LoadFields(const nlohmann::json& fields, std::string& error) override;
};

}  // namespace hw::events
