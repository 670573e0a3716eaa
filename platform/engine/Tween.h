#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Task.h"

namespace hw::platform {

// How a looping tween starts its next cycle: from the start again, backwards, or on from where the
// last cycle ended.
enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;

// Something animated over time: a value tween, a punch or a sequence of them. Created through
// TweenManager, which plays it in the frame loop's Tweens phase from the next tick on. Setters chain;
// they are meant for the moment of creation (a tween reads its start value when its delay has passed).
// A tween that ended (completed or killed) stays a valid object that reports !IsActive().
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The tag KillAll/CompleteAll look for; usually the animated object.
    Tween& SetTarget(const void* target) {
        target_ = target;
        return *this;
    }
    Tween& SetId(std::string id) {
        id_ = std::move(id);
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds > 0 ? seconds : 0;
        delayLeft_ = delay_;
        return *this;
    }
    // loops < 0 repeats forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        loopType_ = type;
        return *this;
    }
    Tween& SetEase(Ease ease, float overshoot = kBackOvershoot) {
        ease_ = ease;
        overshoot_ = overshoot;
        curve_.reset();
        return *this;
    }
    // The curve maps progress 0..1 to eased progress.
    Tween& SetEase(AnimationCurve curve) {
        curve_ = std::move(curve);
        return *this;
    }
    // Unscaled tweens run on real frame time and ignore the time scale.
    Tween& SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& OnStart(std::function<void()> fn) {
        onStart_ = std::move(fn);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    Tween& OnKill(std::function<void()> fn) {
        onKill_ = std::move(fn);
        return *this;
    }
    // Ties the tween to an object's life (anything with IsAlive(), e.g. a WeakRef): once the object is
    // gone the tween is killed without completion and never touches it again.
    template <class Ref>
    Tween& SetLink(Ref ref) {
        link_ = [ref = std::move(ref)] { return ref.IsAlive(); };
        return *this;
    }

    // Ends the tween. With complete, it first jumps to its end state and runs OnComplete; OnKill runs
    // either way. Safe from inside any of its own callbacks. A tween inside a sequence ends with it.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return completed_; }
    bool IsNested() const { return parent_ != nullptr; }
    const void* target() const { return target_; }
    const std::string& id() const { return id_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool IsUnscaled() const { return unscaled_; }
    // One cycle, or every cycle (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    // Time played since the delay passed, over all cycles so far.
    float Elapsed() const { return static_cast<float>(completedLoops_ * duration_ + position_); }
    int CompletedLoops() const { return completedLoops_; }

    // Ends when the tween completes or is killed.
    Task<> AwaitCompletion();

    TweenPtr Ptr() { return shared_from_this(); }

  protected:
    Tween(double duration, Ease ease) : duration_(duration > 0 ? duration : 0), ease_(ease) {}

    // Reads the start state; runs once, when the delay has passed.
    virtual void Startup() {}
    // Shows the state at `position` seconds into cycle `loop`.
    virtual void Render(int loop, double position) = 0;
    // Cycle `loop` is about to begin.
    virtual void OnLoopBegin(int /*loop*/) {}
    // The tween was killed; a sequence ends its children here.
    virtual void OnKilled() {}

    // Eased progress 0..1 of the cycle at `position`, played backwards on the odd cycles of a yoyo.
    float EasedProgress(int loop, double position) const;

    double duration_;

  private:
    friend class TweenManager;
    friend class Sequence;

    void Tick(float deltaTime, float unscaledDeltaTime);
    void StartIfNeeded();
    void AdvanceTo(int loop, double position);
    void Finish();
    void MarkKilled();
    // Drops the callbacks once the manager lets go, so a callback that holds its own tween frees it.
    virtual void Release();
    bool LinkAlive() const { return !link_ || link_(); }
    int LastLoop() const { return loops_ < 0 ? completedLoops_ : loops_ - 1; }
    // Inside a sequence: the length the tween occupies there (delay included, endless loops count once)
    // and moving it to a time on that span.
    double NestedLength() const { return delay_ + duration_ * (loops_ < 0 ? 1 : loops_); }
    void SetNestedTime(double time, bool forward);

    const void* target_ = nullptr;
    std::string id_;
    float delay_ = 0, delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    float overshoot_ = kBackOvershoot;
    std::optional<AnimationCurve> curve_;
    bool unscaled_ = false;

    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
    std::function<bool()> link_;
    std::optional<CompletionSource<>> completion_;

    Sequence* parent_ = nullptr;
    bool active_ = true, playing_ = true, started_ = false, completed_ = false, finishing_ = false;
    int completedLoops_ = 0;
    double position_ = 0;
    double nestedTime_ = -1;
};

namespace tween_values {
// start + (end - start) * t for every tweenable type; t may pass 1 (incremental loops, overshooting eases).
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}
inline int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t)));
}
}  // namespace tween_values

// A tween of one value between its value at start and `end`, through a getter/setter pair.
// T is float, int, Vector2, Vector3, Color or Quaternion.
template <class T>
class Tweener final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration, DefaultEase()), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    T startValue() const { return start_; }
    T endValue() const { return end_; }

  protected:
    void Startup() override { start_ = getter_(); }
    void Render(int loop, double position) override {
        float e = EasedProgress(loop, position);
        if (loopType() == LoopType::Incremental) e += static_cast<float>(loop);
        setter_(tween_values::Lerp(start_, end_, e));
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

// Pushes a value away from its start by `strength` and lets it swing back, each swing smaller, until
// it rests exactly at the start. `vibrato` counts the swings after the first; `elasticity` (0..1) is how
// far the swings back go past the start compared with the swings out.
class PunchTweener final : public Tween {
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PunchTweener(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato,
                 float elasticity);

    // The offset from the start at eased progress p.
    static Vector3 Offset(Vector3 strength, int vibrato, float elasticity, float p);
    Vector3 startValue() const { return start_; }

  protected:
    void Startup() override { start_ = getter_(); }
    void Render(int loop, double position) override;

  private:
    Getter getter_;
    Setter setter_;
    Vector3 start_{};
    Vector3 strength_;
    int vibrato_;
    float elasticity_;
};

}  // namespace hw::platform
