/*
 * Plays animations on people in the house and holds the graph at the node until they end. Activate
 * numbers each activation, finds people through their roles and starts the animations with
 * callbacks that carry that number. Finish compares the number with the newest one, clears timers
 * and turning tweens, puts people and camera back as configured and calls Complete. Reset raises
 * the number as well, so an end that arrives late is recognised as outdated and does not move the
 * graph on.
 */
#include "events/nodes/PersonAnimationNodes.h"

#include <algorithm>

#include "events/nodes/HouseStage.h"
#include "events/nodes/NodeFields.h"
#include "events/nodes/StagingSupport.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/graph/NodeGraph.h"
#include "platform/runtime/Log.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events {

using node_fields::Read;
using namespace staging;

bool PersonAnimationNode::Load(const nlohmann::json& fields, std::string& error) {
    // Ports are added before any field is read, so they exist even when Load fails.
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) &&
           Read(fields, "personAnimationType", personAnimationType, error) &&
           Read(fields, "resetToIdleOnComplete", resetToIdleOnComplete, error) &&
           Read(fields, "followTargetOnComplete", followTargetOnComplete, error);
}

void PersonAnimationNode::Activate() {
    // The callback keeps its own copy of the number. If activation 1 is still playing when the
    // node is activated again, the counter becomes 2, and the later Finish(1) returns without
    // effect.
    const int activation = ++activation_;
    personId_ = RolePersonId(*this, personType);
    const bool started = PlayRoleAnimation(
        *this, personType, personAnimationType, loopGuard_,
        [this](people::Person& person, people::PersonAnimationController& animation) {
            auto* live = person.GetPersonController<people::PersonLiveActionController>();
            // Only a running action is paused. Finish takes it up again, but only with
            // resetToIdleOnComplete; without it this node leaves the action paused.
            if (live != nullptr && live->CurrentAction().Value() != nullptr) live->PauseCurrentAction();
            TurnToCamera(person, AnimationLength(animation, personAnimationType));
        },
        WhileAlive(lifetime_, [this, activation] { Finish(activation); }));
    // The end callback may already have run inside PlayRoleAnimation. The finished_ test then
    // prevents a second Complete for the same activation, and setting finished_ before Complete
    // covers the reverse order.
    if (!started && finished_ != activation) {
        finished_ = activation;
        Complete(kOutputPort);
    }
}

void PersonAnimationNode::Finish(int activation) {
    // Three ends are ignored: one from an older activation, a repeated one, and one that comes
    // when the node no longer has a run's people.
    if (activation != activation_ || finished_ == activation || ActivePeopleContainer() == nullptr) return;
    finished_ = activation;
    KillTween(loopGuard_);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = nullptr;
    // The person is looked up again by id, because they may have left the house during the
    // animation. The node then skips the person and camera steps but still completes.
    if (house != nullptr && house->TryGetPerson(personId_, person)) {
        platform::TweenManager::KillAll(&person->transform());  // the turn to the camera
        if (resetToIdleOnComplete)
            if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
                live->TrySimulateActionAfterPause();
        if (followTargetOnComplete)
            if (ui::FollowCameraHandler* camera = FollowCamera())
                camera->FollowTarget(person->transform(), false);
    }
    Complete(kOutputPort);
}

void PersonAnimationNode::Reset() {
    // Raised before the tween is killed, so any callback from here on already counts as outdated.
    ++activation_;
    KillTween(loopGuard_);
    BaseNode::Reset();
}

bool PersonActionAnimationNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "personType", personType, error) &&
           Read(fields, "personAnimationType", personAnimationType, error) &&
           Read(fields, "loopAfterComplete", loopAfterComplete, error) &&
           Read(fields, "rotatePersonToCamera", rotatePersonToCamera, error);
}

void PersonActionAnimationNode::Activate() {
    const int activation = ++activationVersion_;
    // A loop guard left from the previous activation would otherwise still be pending beside the
    // new one.
    KillTween(loopGuard_);
    if (personAnimationType != people::PersonAnimationType::None && ActivePeopleContainer() == nullptr)
        return;  // reset: the run is over
    personId_ = RolePersonId(*this, personType);
    // The person's own action is left as it is: a graph holds it with PersonCurrentActionActivityNode.
    const bool started = PlayRoleAnimation(
        *this, personType, personAnimationType, loopGuard_,
        [this](people::Person& person, people::PersonAnimationController& animation) {
            if (rotatePersonToCamera) TurnToCamera(person, AnimationLength(animation, personAnimationType));
        },
        WhileAlive(lifetime_, [this, activation] { Finish(activation); }));
    // Nothing was started, so no end will come; the node hands on here unless the callback has
    // already marked this activation as finished.
    if (!started && finished_ != activation) {
        finished_ = activation;
        Complete(kOutputPort);
    }
}

void PersonActionAnimationNode::Finish(int activation) {
    if (finished_ == activation) return;
    // Set before the outdated test below, so that when the end arrives inside Activate, the code
    // after PlayRoleAnimation sees it and does not call Complete for an activation that has been
    // overtaken.
    finished_ = activation;
    // A newer activation, a reset or a disposal since: this animation's end hands nothing on.
    if (activation != activationVersion_ || ActivePeopleContainer() == nullptr) return;
    KillTween(loopGuard_);
    people::Person* person = nullptr;
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    const bool present = house != nullptr && house->TryGetPerson(personId_, person);
    // Stops a turn to the camera that is still under way. Without rotatePersonToCamera this node
    // started none, and tweens of other origin on the person are left alone.
    if (present && rotatePersonToCamera) platform::TweenManager::KillAll(&person->transform());
    // Played without an end callback: the pose goes on after the node has completed, and nothing
    // here waits for it.
    if (present && loopAfterComplete)
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
            animation->PlayAnimation(personAnimationType, 0.25f);
    Complete(kOutputPort);
}

void PersonActionAnimationNode::Reset() {
    ++activationVersion_;
    KillTween(loopGuard_);
    people::Person* person = nullptr;
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        house != nullptr && house->TryGetPerson(personId_, person))
        platform::TweenManager::KillAll(&person->transform());
    // Back to the id that also stands for an unbound role, so a later Reset does not stop the
    // tweens of someone from an earlier run.
    personId_ = -1;
    BaseNode::Reset();
}

void PersonActionAnimationNode::Dispose() {
    ++activationVersion_;
    KillTween(loopGuard_);
    BaseNode::Dispose();
}

bool PeopleGroupActionNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    // Loading again replaces the list rather than adding to it.
    peopleData.clear();
    if (auto it = fields.find("peopleData"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "field \"peopleData\" must be a list";
            return false;
        }
        for (const nlohmann::json& entry : *it) {
            PersonData data;
            // Absent fields keep their defaults, so an empty object is accepted as an entry.
            // Anything that is not an object fails before Read can give a reason, which is why the
            // general message is filled in below.
            if (!entry.is_object() || !Read(entry, "personType", data.personType, error) ||
                !Read(entry, "personAnimationType", data.personAnimationType, error)) {
                if (error.empty()) error = "an entry of \"peopleData\" is not a person and an animation";
                return false;
            }
            peopleData.push_back(data);
        }
    }
    return Read(fields, "hasCustomDistance", hasCustomDistance, error) &&
           Read(fields, "customDistance", customDistance, error);
}

void PeopleGroupActionNode::Activate() {
    const int activation = ++activation_;
    KillTween(timer_);
    // An empty list ends at once. This also keeps the division by the list's size further down
    // from dividing by zero.
    if (peopleData.empty()) {
        isCompleted_ = true;
        Complete(kOutputPort);
        return;
    }
    isCompleted_ = false;
    completedAnimationsCount_ = 0;
    activePeople_.clear();

    // The meeting point set whose first point is nearest to where the listed people stand.
    platform::Vector3 mean;
    for (const PersonData& data : peopleData)
        if (people::Person* person = RoleHousePerson(*this, data.personType))
            mean += person->transform().position();
    mean = mean * (1.0f / static_cast<float>(peopleData.size()));
    // This local copy has to live as long as points, which refers to one of its elements.
    const std::vector<std::vector<platform::Transform*>> sets = HouseStagePoints::CommunicationPointSets();
    const std::vector<platform::Transform*>* points = nullptr;
    float nearest = 0;
    for (const std::vector<platform::Transform*>& set : sets) {
        // Distance is measured to a set's first point, so a set without one cannot compete. On a
        // tie the earlier set wins: distances 4, 2.5 and 2.5 select the second set.
        if (set.empty() || set.front() == nullptr) continue;
        const float distance = platform::Vector3::Distance(set.front()->position(), mean);
        if (points == nullptr || distance < nearest) {
            points = &set;
            nearest = distance;
        }
    }
    platform::Vector3 centre;
    int counted = 0;
    if (points != nullptr)
        for (platform::Transform* point : *points)
            if (point != nullptr) {
                centre += point->position();
                ++counted;
            }
    if (counted > 0) centre = centre * (1.0f / static_cast<float>(counted));
    // The callback captures nothing from the node and looks the free camera up when the glide is
    // over, so it does not depend on the node still existing.
    if (ui::FollowCameraHandler* camera = FollowCamera(); camera != nullptr && points != nullptr)
        camera->FollowTarget(centre, true, 0.5f, [] {
            if (ui::FreeCameraHandler* free = FreeCamera()) free->ActivateFreeCamera();
        });

    float longest = 0;
    const std::string graphName = graph() != nullptr ? graph()->name() : std::string();
    for (std::size_t i = 0; i < peopleData.size(); ++i) {
        const PersonData& data = peopleData[i];
        people::Person* person = RoleHousePerson(*this, data.personType);
        if (person == nullptr) {
            platform::Log::Error("Person not found in " + graphName);
            // A missing person counts as ended, or the total could never be reached. With three
            // listed and the first missing, the two real ends bring the count to 3. If nobody is
            // found, no callback comes and the timer ends the scene after one second.
            ++completedAnimationsCount_;
            continue;
        }
        const int id = RolePersonId(*this, data.personType);
        // Noted before anything can fail, so that Finish also resumes this person when the
        // animation turns out to be missing.
        activePeople_.push_back(id);
        if (auto* live = person->GetPersonController<people::PersonLiveActionController>();
            live != nullptr && live->CurrentAction().Value() != nullptr)
            live->PauseCurrentAction();
        // People and points are paired by list position. A missing person's point stays free, and
        // with four people and three points the fourth plays where they stand.
        platform::Transform* point = points != nullptr && i < points->size() ? (*points)[i] : nullptr;
        if (point != nullptr) {
            platform::Vector3 at = point->position();
            if (hasCustomDistance) {
                // Keeps the point's direction from the centre and replaces its distance. With the
                // centre at the origin, a point at (3, 0, 4) is 5 away; a customDistance of 2
                // moves the place to (1.2, 0, 1.6). A point practically on the centre has no
                // direction to normalise, so the centre itself is used.
                const platform::Vector3 away = at - centre;
                at = away.Magnitude() > 1e-5f ? centre + away.Normalized() * customDistance : centre;
            }
            if (auto* movement = person->GetPersonController<people::PersonMovementController>())
                movement->Teleport(at, point->rotation());
            else
                person->transform().SetPositionAndRotation(at, point->rotation());
        }
        auto* animation = person->GetPersonController<people::PersonAnimationController>();
        if (animation == nullptr || animation->GetAnimationInfo(data.personAnimationType) == nullptr) {
            platform::Log::Error("no animation info in " + graphName);
            // One missing animation ends the whole scene: those already started are resumed, later
            // entries are not touched, and ends that still arrive find isCompleted_ set.
            Finish(activation);
            return;
        }
        longest = std::max(longest, AnimationLength(*animation, data.personAnimationType));
        animation->PlayAnimation(data.personAnimationType, 0.25f,
                                 WhileAlive(lifetime_, [this, activation] { OnAnimationEnded(activation); }));
        // PlayAnimation can call back before it returns, and that may finish this activation or
        // start another. Going on would then pause more people and arm a timer for a scene that is
        // over.
        if (isCompleted_ || activation != activation_) return;  // an animation that ended at once
    }
    // At the latest a second after the longest animation, whatever has ended by then.
    timer_ = platform::TweenManager::DelayedCall(longest + 1, [this, activation] { Finish(activation); });
}

void PeopleGroupActionNode::OnAnimationEnded(int activation) {
    // Ends that come after the timer has finished the scene are dropped here, as are those of an
    // older activation.
    if (activation != activation_ || isCompleted_) return;
    if (++completedAnimationsCount_ >= static_cast<int>(peopleData.size())) Finish(activation);
}

void PeopleGroupActionNode::Finish(int activation) {
    if (activation != activation_ || isCompleted_) return;
    // Set before people are resumed and Complete is called, so a callback set off by either cannot
    // enter a second time.
    isCompleted_ = true;
    KillTween(timer_);
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // Ids rather than pointers are kept, since someone may leave the house while the scene plays;
    // those are skipped.
    for (int id : activePeople_) {
        people::Person* person = nullptr;
        if (house != nullptr && house->TryGetPerson(id, person))
            if (auto* live = person->GetPersonController<people::PersonLiveActionController>())
                live->TrySimulateActionAfterPause();
    }
    if (people::Person* active = RoleHousePerson(*this, PersonType::ActivePerson))
        if (ui::FollowCameraHandler* camera = FollowCamera())
            camera->FollowTarget(active->transform(), false);
    // Without a run the people are still released, but the graph is not moved on.
    if (ActivePeopleContainer() != nullptr) Complete(kOutputPort);
}

void PeopleGroupActionNode::Reset() {
    ++activation_;
    KillTween(timer_);
    BaseNode::Reset();
}

void PeopleGroupActionNode::Dispose() {
    // The timer's callback uses the node directly, so it has to be killed before the node goes
    // away.
    ++activation_;
    KillTween(timer_);
    BaseNode::Dispose();
}

}  // namespace hw::events
