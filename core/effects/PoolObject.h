#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Sequence;
}

namespace hw::core {

// Sits on every effect instance: switching the instance off (by any cause) hands it back to its pool on
// the next frame, or destroys it once it is marked so.
class PoolObject : public platform::Component {
  public:
    PoolObject() = default;
    ~PoolObject() override;

    // An effect with an animation goes back by itself once the animation has played.
    std::optional<platform::AnimationClip> returnByAnimation;
    // Run once after the instance has been switched off; the pool sets it on every play.
    std::function<void()> OnReturnToPool;

    // Switches the instance off after `duration` seconds of game time (replacing an earlier wait).
    void SetDuration(float duration);
    // Switches the instance off at once.
    void ReturnToPool();
    void MarkAsDestroy() { isDestroyed_ = true; }
    bool IsMarkedAsDestroyed() const { return isDestroyed_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CancelPendingReturn();
    void FinishReturn();

    bool isDestroyed_ = false;
    std::shared_ptr<platform::Sequence> pendingReturn_;
};

}  // namespace hw::core
