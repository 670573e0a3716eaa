#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Subscription.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// A pointing hand of the tutorials: follows a UI point as it is, or a scene point projected onto the
// screen, and shows from the frame after it is pointed.
class TutorialHandView : public BaseView {
  public:
    // Authored: where the hand sits from its point (above it, or below for the mirrored hand). Over a UI
    // target the hand stands at least clear of the target's edge, whatever its height.
    platform::Vector3 pointOffset;

    // Ignored while activation is locked. Hides the hand at once, follows `point` and shows the hand
    // from the next frame.
    void Activate(platform::Transform* point, bool isScenePos);
    // Unlocks activation, cancels a pending show and hides the hand.
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    // Keeps the hand where it is until the next Hide.
    void LockActivation() { isLocked_ = true; }
    bool IsLocked() const { return isLocked_; }
    platform::Transform* Point() const { return point_.Get(); }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Follow();

    platform::WeakRef<platform::Transform> point_;
    bool isScenePos_ = false;
    bool isLocked_ = false;
    platform::Subscription pendingShow_;
};

}  // namespace hw::ui
