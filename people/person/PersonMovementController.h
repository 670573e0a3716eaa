#pragma once

#include <functional>

#include "people/person/BasePersonController.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class GameObject;
class NavMeshAgent;
}  // namespace hw::platform

namespace hw::people {

class PersonAnimationController;
struct PersonAgeInfo;

// Walks the person to a position and rotation with its navigation agent, teleports when the target is
// far, and turns the person toward its velocity while walking.
class PersonMovementController : public BasePersonController {
  public:
    static constexpr float kFade = 0.25f;

    // Authored.
    PersonAnimationController* personAnimationController = nullptr;
    platform::GameObject* spawnEffect = nullptr;  // switched on by every teleport
    platform::NavMeshAgent* navmeshAgent = nullptr;

    void Initialize(Person& person, int id) override;
    void SetAgeDataInfo(const PersonAgeInfo* ageInfo);
    // Brings the person to the pose, then calls callback (may be empty). A stop never calls it, but calls
    // onStopped (may be empty) instead, so whoever waits for the arrival hears that none will come.
    void Move(bool allowTeleport, platform::Vector3 movePos, platform::Quaternion rotation,
              std::function<void()> callback, std::function<void()> onStopped = nullptr);
    void Teleport(platform::Vector3 movePos, platform::Quaternion rotation);
    // Stops a running walk; its onStopped runs.
    void Dispose();

    // 2·acos(|dot|) in degrees; 0 for nearly equal rotations.
    static float AngleBetween(platform::Quaternion a, platform::Quaternion b);

    platform::NavMeshAgent* NavmeshAgent() const { return navmeshAgent; }
    void SetNavmeshAgent(platform::NavMeshAgent* agent) { navmeshAgent = agent; }
    bool IsMovementActive() const { return isMovementActive_; }
    void SetIsMovementActive(bool active) { isMovementActive_ = active; }
    bool IsTeleportActive() const { return isTeleportActive_; }
    void SetIsTeleportActive(bool active) { isTeleportActive_ = active; }
    PersonAnimationType MovementAnimationType() const { return movementAnimationType_; }
    void SetMovementAnimationType(PersonAnimationType type) { movementAnimationType_ = type; }
    platform::EngineEvent<>& OnMoved() { return onMoved_; }

  protected:
    void OnDestroy() override;

  private:
    void CheckWalk(platform::Vector3 movePos, platform::Quaternion rotation,
                   const std::function<void()>& callback);

    platform::EngineEvent<> onMoved_;
    const PersonAgeInfo* ageInfo_ = nullptr;
    platform::Subscription moveDisposable_;
    std::function<void()> onStopped_;  // of the walk under way
    bool isMovementActive_ = false;
    bool disposing_ = false;  // Dispose stops the walk's tweens itself
    bool isTeleportActive_ = true;
    PersonAnimationType movementAnimationType_ = PersonAnimationType::Walk;
};

}  // namespace hw::people
