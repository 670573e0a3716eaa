#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Sequence.h"
#include "platform/engine/Tween.h"

namespace hw::platform {

class FrameLoop;

// Creates tweens and plays them in the current frame loop's Tweens phase (it hooks in lazily on the
// first tween). A tween made before that phase first moves in the same frame; one made from inside a
// tween callback first moves in the next. Killing, completing and creating from inside any tween
// callback is safe.
class TweenManager {
  public:
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T end,
                                          float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Register(tween);
        return tween;
    }
    static std::shared_ptr<PunchTweener> Punch(std::function<Vector3()> getter,
                                               std::function<void(Vector3)> setter, Vector3 strength,
                                               float duration, int vibrato = 10, float elasticity = 1);
    static std::shared_ptr<Sequence> CreateSequence();
    // Runs `callback` after `delay` seconds (real time when unscaled); a tween, so it can be killed.
    static std::shared_ptr<Sequence> DelayedCall(float delay, std::function<void()> callback,
                                                 bool unscaled = false);

    // Tweens and sequences (not the ones inside a sequence) with this target, or with this id.
    // Return how many were ended.
    static int KillAll(const void* target, bool complete = false);
    static int CompleteAll(const void* target) { return KillAll(target, true); }
    static int KillById(std::string_view id, bool complete = false);
    // Every running tween (a scene reset).
    static int KillEverything(bool complete = false);
    static bool IsTweening(const void* target);
    static int ActiveCount();

    // Advances every tween by one frame; the frame hook calls this. For tools that drive time themselves.
    static void Update(float deltaTime, float unscaledDeltaTime);

  private:
    static void Register(const TweenPtr& tween);
    static void EnsureHooked();
};

}  // namespace hw::platform
