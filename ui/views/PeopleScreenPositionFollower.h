#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// The bobbing pointer over the selected person. It stands aside while a scripted event plays or a popup
// is open, and shows only while it has a point to follow.
class PeopleScreenPositionFollower : public platform::Component {
  public:
    // Authored.
    platform::Vector2 offset;
    platform::Vector2 amplitude;
    float frequency = 0;                               // of the bobbing, in radians per second
    platform::RectTransform* viewRoot = nullptr;       // the rect that maps the camera's viewport
    platform::RectTransform* rectTransform = nullptr;  // the pointer's own

    // The point to follow (the selected person's status point); nullptr hides the pointer.
    void SetTarget(platform::Transform* targetPoint);
    platform::Transform* Target() const { return target_.Get(); }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void RefreshActivity();

    platform::WeakRef<platform::Transform> target_;
    bool hasActivePopup_ = false;
    bool isGraphActive_ = false;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::ui
