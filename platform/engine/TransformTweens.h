#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace hw::platform {

class Transform;

// Tweens of a transform. Each is tagged with the transform (TweenManager::KillAll(&transform) stops it)
// and dies with it: a tween never writes to a destroyed transform.
class TransformTweens {
  public:
    static std::shared_ptr<Tweener<Vector3>> Move(Transform& t, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform& t, Vector3 end, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveX(Transform& t, float endX, float duration);
    // The shortest way to the end rotation.
    static std::shared_ptr<Tweener<Quaternion>> Rotate(Transform& t, Vector3 endEuler, float duration);
    static std::shared_ptr<Tweener<Quaternion>> LocalRotate(Transform& t, Quaternion end, float duration);
    static std::shared_ptr<Tweener<Quaternion>> LocalRotate(Transform& t, Vector3 endEuler, float duration) {
        return LocalRotate(t, Quaternion::Euler(endEuler), duration);
    }
    // Turns the local z angle from its current value (0..360) to `endAngle` through every degree in
    // between, so 0 -> 720 makes two full turns. x and y stay as they were at the start.
    static std::shared_ptr<Tweener<float>> LocalRotateZ(Transform& t, float endAngle, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform& t, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform& t, float end, float duration) {
        return Scale(t, Vector3{end, end, end}, duration);
    }
    // Punches the local scale by `strength` and lets it settle back exactly where it started.
    static std::shared_ptr<PunchTweener> PunchScale(Transform& t, Vector3 strength, float duration,
                                                    int vibrato = 10, float elasticity = 1);
};

}  // namespace hw::platform
