#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Tween.h"

namespace hw::platform {

// A timeline of tweens and callbacks that plays as one tween. Build it before it starts (at creation);
// a tween put into a sequence is played only by the sequence and ends with it. Callbacks fire when the
// timeline passes them, in either direction (so the backward half of a yoyo fires them again).
// Sequences ease linearly unless SetEase says otherwise.
class Sequence final : public Tween {
  public:
    Sequence() : Tween(0, Ease::Linear) {}

    Sequence& Append(TweenPtr tween);
    // Starts together with the last item added (tween, callback or interval).
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    // The tween setters, returning the sequence so building can go on.
    Sequence& SetTarget(const void* target) { return Self(Tween::SetTarget(target)); }
    Sequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    Sequence& SetEase(Ease ease, float overshoot = kBackOvershoot) {
        return Self(Tween::SetEase(ease, overshoot));
    }
    Sequence& SetEase(AnimationCurve curve) { return Self(Tween::SetEase(std::move(curve))); }
    Sequence& SetUpdate(bool unscaled) { return Self(Tween::SetUpdate(unscaled)); }
    Sequence& OnStart(std::function<void()> fn) { return Self(Tween::OnStart(std::move(fn))); }
    Sequence& OnUpdate(std::function<void()> fn) { return Self(Tween::OnUpdate(std::move(fn))); }
    Sequence& OnComplete(std::function<void()> fn) { return Self(Tween::OnComplete(std::move(fn))); }
    Sequence& OnKill(std::function<void()> fn) { return Self(Tween::OnKill(std::move(fn))); }
    template <class Ref>
    Sequence& SetLink(Ref ref) {
        return Self(Tween::SetLink(std::move(ref)));
    }

  protected:
    void Startup() override { cursor_ = -1; }
    void Render(int loop, double position) override;
    void OnLoopBegin(int loop) override;
    void OnKilled() override;

  private:
    struct Item {
        double at = 0;
        TweenPtr tween;
        std::function<void()> callback;
    };
    Sequence& Self(Tween&) { return *this; }
    void Release() override;
    bool Adopt(const TweenPtr& tween);
    void Place(Item item);
    void MoveTo(double time);

    std::vector<Item> items_;  // ordered by start time, then by when they were added
    double lastAt_ = 0;
    double cursor_ = -1;  // timeline position last shown; -1 before the first so items at 0 fire
};

}  // namespace hw::platform
