#pragma once

#include <string>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Animator;
}

namespace hw::core {

// Starts an animation some (optionally random) game time after the object is enabled, so copies of
// the same scenery do not move in step.
class DelayedStartAnimation : public platform::Component {
  public:
    // Authored.
    platform::ClipPlayer* animation = nullptr;
    platform::AnimationClip clip;  // what `animation` plays
    platform::Animator* animator = nullptr;
    std::string trigger;
    float delay = 0;
    bool useRandomDelay = false;
    platform::Vector2 delayRange;  // x to y seconds, both included

    bool IsWaiting() const { return !wait_.IsDisposed(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { wait_.Dispose(); }

  private:
    void Play();

    platform::Disposable wait_;
};

}  // namespace hw::core
