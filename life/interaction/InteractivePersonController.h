#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/LocalizedString.h"

namespace hw::platform {
class Animator;
struct RaycastHit;
}  // namespace hw::platform
namespace hw::core {
class DistanceTrigger;
}  // namespace hw::core
namespace hw::ui {
class MovePointFeedbackView;
}  // namespace hw::ui
namespace hw::people {
class Person;
}

namespace hw::life {

// What a tap on the house means for the person the player controls: furniture opens the action menu,
// the floor is a walk order, shown by a marker at the spot until the person gets there.
class InteractivePersonController : public platform::Component {
  public:
    // The person is this near the marker when it hides.
    static constexpr float kReachDistance = 0.6f;
    // How far from the tapped point the walkable area is looked for.
    static constexpr float kNavMeshSampleDistance = 1.0f;

    // Authored: the marker view, or else a marker object with the "Available"/"NotAvailable" triggers
    // and its distance trigger.
    ui::MovePointFeedbackView* movePointFeedbackView = nullptr;
    platform::Animator* movePointAnimator = nullptr;
    core::DistanceTrigger* distanceTrigger = nullptr;
    platform::LocalizedString characterBusyTooltip;

    ~InteractivePersonController() override;

    // Follows the start of work tasks; called by the person selection's Setup.
    void Setup();
    void Dispose();

    void HandleActivePersonTouch(const platform::RaycastHit& hit, bool isBusyPerson);
    // Hides the marker and leaves its wanted visibility as it is.
    void HideMovePoint();

    bool IsMovePointWanted() const { return isMovePointWanted_; }
    bool IsMovePointAvailable() const { return lastAvailable_; }
    platform::Vector3 MovePointPosition() const { return lastPosition_; }
    bool IsMovePointShown() const;

  protected:
    void OnDestroy() override;

  private:
    void MoveToPoint(people::Person& person, platform::Vector3 point);
    void ShowMovePoint(platform::Vector3 position, bool isAvailable);
    void SetMovePointWanted(bool wanted);
    void FollowPerson(people::Person& person);

    bool isMovePointWanted_ = false;
    platform::Vector3 lastPosition_;
    bool lastAvailable_ = false;
    platform::Subscription graphWatch_;
    platform::CompositeDisposable workDisposables_;
};

}  // namespace hw::life
