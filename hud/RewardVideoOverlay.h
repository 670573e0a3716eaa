#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::hud {

// Covers the whole screen while a rewarded video plays, so nothing of the game under it takes a tap
// until the video ends (on a phone the video itself covers the screen).
class RewardVideoOverlay : public platform::Component {
  public:
    static RewardVideoOverlay& Create(platform::Transform& parent);

    void Start() override;
    void OnDestroy() override;

    platform::GameObject* cover = nullptr;

  private:
    platform::CompositeDisposable showing_;
};

}  // namespace hw::hud
