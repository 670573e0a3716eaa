#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/graph/BaseNode.h"
#include "events/nodes/NodePeople.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Tween.h"

// The nodes that play people's animations in the house: one person, a person in their own action, a group.
namespace hw::events {

// The role's person (personType) sets its own action aside, turns to the camera and plays
// personAnimationType; the node ends when the animation does (a looping one after one round), or at once
// without an animation or a person in the house. Then resetToIdleOnComplete: the person takes up its
// action again; followTargetOnComplete: the camera follows it. Only the latest activation hands on.
// Ports: "input" -> "output".
class PersonAnimationNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    people::PersonAnimationType personAnimationType = people::PersonAnimationType::None;
    bool resetToIdleOnComplete = true;
    bool followTargetOnComplete = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;

  private:
    void Finish(int activation);
    int activation_ = 0;
    int finished_ = 0;  // the activation that has already handed on
    int personId_ = -1;
    platform::TweenPtr loopGuard_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// Plays personAnimationType on the role's person and leaves the person's own action alone (a graph holds
// it with PersonCurrentActionActivityNode); ends when the animation does (a looping one after one round).
// loopAfterComplete: the pose is played on afterwards; rotatePersonToCamera: the person turns to the
// camera first. Only the latest activation hands on. Ports: "input" -> "output".
class PersonActionAnimationNode : public BaseNode {
  public:
    PersonType personType = PersonType::ActivePerson;
    people::PersonAnimationType personAnimationType = people::PersonAnimationType::None;
    bool loopAfterComplete = false;
    bool rotatePersonToCamera = true;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    void Finish(int activation);
    int activationVersion_ = 0;
    int finished_ = 0;  // the activation that has already ended
    int personId_ = -1;
    platform::TweenPtr loopGuard_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// A group scene: the listed people (peopleData, each a role and its animation) set their own actions
// aside, take the places of the house's meeting point set nearest to them (hasCustomDistance: at
// customDistance world units from its centre), play their animations together while the camera glides
// there, and take their actions up again when the last has ended, or at the latest a second after the
// longest; then the camera follows the active person. Ports: "input" -> "output".
class PeopleGroupActionNode : public BaseNode {
  public:
    struct PersonData {
        PersonType personType = PersonType::ActivePerson;
        people::PersonAnimationType personAnimationType = people::PersonAnimationType::None;
    };
    std::vector<PersonData> peopleData;
    bool hasCustomDistance = false;
    float customDistance = 0;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    void OnAnimationEnded(int activation);
    void Finish(int activation);
    int activation_ = 0;
    std::vector<int> activePeople_;
    int completedAnimationsCount_ = 0;
    bool isCompleted_ = true;
    platform::TweenPtr timer_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace hw::events
