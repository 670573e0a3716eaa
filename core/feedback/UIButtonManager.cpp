/*
 * Plays the sound and vibration for taps and drives the scale animations that go with them. The
 * click, invalid click and select entry points choose a sound, a strength and a pause and hand
 * them to Punch, which keeps its tween in activeClickTween_ as the gate and runs the caller's
 * action on completion. Switch, progress and timer feedback do not consult that gate.
 */
#include "core/feedback/UIButtonManager.h"

#include <algorithm>
#include <utility>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/ScaleBlinkFeedback.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace hw::core {

using platform::Ease;
using platform::TweenManager;
using platform::Vector3;

namespace {

constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kSelectPauseSeconds = 0.1f;
// Multiplied by punchPower before use: a power of 2 gives 0.6, 1, 0.6.
constexpr Vector3 kClickPunch{0.3f, 0.5f, 0.3f};
constexpr Vector3 kInvalidPunch{0.2f, 0.5f, 0.2f};
// Floor for the progress share of the volume, so a nearly empty bar is still heard.
constexpr float kMinProgressVolume = 0.25f;

const platform::Color kTimerBlinkColor{209 / 255.0f, 78 / 255.0f, 78 / 255.0f, 1};

// Without a frame loop the time is 0, so OnProgress finds no interval passed and stays silent.
float GameTime() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? static_cast<float>(loop->Time()) : 0;
}

}  // namespace

UIButtonManager::UIButtonManager(std::shared_ptr<SoundsManager> sounds,
                                 std::shared_ptr<HapticManager> haptics)
    : sounds_(std::move(sounds)), haptics_(std::move(haptics)) {
    // The manager built last is the one Instance() returns.
    instance_ = this;
}

UIButtonManager::~UIButtonManager() {
    if (activeClickTween_) activeClickTween_->Kill();  // its completion refers to us
    // If a second manager has been built since, instance_ points to it and must survive the end of
    // this one.
    if (instance_ == this) instance_ = nullptr;
}

bool UIButtonManager::IsClickAnimating() const {
    // A punch killed from outside (its button destroyed) no longer holds the gate.
    return activeClickTween_ && activeClickTween_->IsActive();
}

// Each service is checked on its own, so a missing one does not silence the other.
void UIButtonManager::Feedback(const SoundData& sound, HapticTypes haptic) {
    if (sounds_) sounds_->PlaySound(sound);
    if (haptics_) haptics_->PlayHaptic(haptic);
}

void UIButtonManager::OnClick(platform::Transform* target, Action callback, HapticTypes hapticTypes,
                              float punchPower) {
    Punch(target, std::move(callback), SoundContainer::Instance().ButtonClick, hapticTypes,
          kClickPunch * punchPower, 0);
}

void UIButtonManager::OnInvalidClick(platform::Transform* target, Action callback, float punchPower) {
    Punch(target, std::move(callback), SoundContainer::Instance().ButtonClickBad, HapticTypes::Warning,
          kInvalidPunch * punchPower, 0);
}

// The pause delays the action: 0.2 s of punch plus 0.1 s of rest, about 0.3 s after the tap.
void UIButtonManager::OnSelect(platform::Transform* target, Action callback) {
    Punch(target, std::move(callback), SoundContainer::Instance().ButtonClick, HapticTypes::Selection,
          kClickPunch, kSelectPauseSeconds);
}

void UIButtonManager::OnClick(platform::Button& button, Action callback, HapticTypes hapticTypes,
                              float punchPower) {
    OnClick(&button.transform(), std::move(callback), hapticTypes, punchPower);
}

void UIButtonManager::OnInvalidClick(platform::Button& button, Action callback, float punchPower) {
    OnInvalidClick(&button.transform(), std::move(callback), punchPower);
}

void UIButtonManager::OnSelect(platform::Button& button, Action callback) {
    OnSelect(&button.transform(), std::move(callback));
}

void UIButtonManager::Punch(platform::Transform* target, Action callback, const SoundData& sound,
                            HapticTypes haptic, Vector3 strength, float pause) {
    // Tested before Feedback, so a swallowed tap makes no sound either; its callback is dropped,
    // not queued.
    if (IsClickAnimating()) return;
    Feedback(sound, haptic);
    // With nothing to animate the action runs at once and the gate stays open.
    if (!target) {
        if (callback) callback();
        return;
    }

    // Tweens already on the target must stop before the reset, or they could go on writing the
    // scale under the punch. The rest scale is taken to be 1 here and again on completion.
    TweenManager::KillAll(target);
    target->SetLocalScale(Vector3::One());
    auto punch = platform::TransformTweens::PunchScale(*target, strength, kPunchSeconds, kPunchVibrato,
                                                       kPunchElasticity);
    punch->SetEase(Ease::OutBack);

    platform::WeakRef<platform::Transform> ref(target);
    auto done = [this, ref, callback = std::move(callback)] {
        if (platform::Transform* t = ref.Get()) t->SetLocalScale(Vector3::One());
        if (callback) callback();
        activeClickTween_.reset();
    };
    if (pause > 0) {
        auto sequence = TweenManager::CreateSequence();
        // The sequence carries the target itself, so that KillAll on the target can find it.
        sequence->Append(punch).AppendInterval(pause).SetTarget(target).SetLink(ref).OnComplete(
            std::move(done));
        activeClickTween_ = sequence;
    } else {
        punch->OnComplete(std::move(done));
        activeClickTween_ = punch;
    }
}

void UIButtonManager::OnSwitch() {
    Feedback(SoundContainer::Instance().ButtonClick, HapticTypes::Selection);
}

void UIButtonManager::OnProgress(float progress) {
    float now = GameTime();
    if (now - lastSoundTime_ < soundInterval) return;
    const SoundData& sound = SoundContainer::Instance().ProgressbarUpdate;
    // At a sound volume of 0.8, progress 0.1 plays at 0.25 × 0.8 = 0.2 and progress 0.5 at 0.4.
    if (sounds_) sounds_->PlaySound(sound.Clip(), std::max(progress, kMinProgressVolume) * sound.volume);
    lastSoundTime_ = now;
}

void UIButtonManager::OnInvalidTimerClick(platform::Graphic* target,
                                          std::optional<platform::Color> defaultColor,
                                          std::optional<Vector3> defaultScale) {
    // Unlike Punch, a null target here gives no sound or vibration at all.
    if (!target) return;
    Feedback(SoundContainer::Instance().ButtonClickBad, HapticTypes::Warning);

    // The graphic is the key both here and in SetTarget below, so a repeated tap replaces the
    // running blink instead of overlapping it.
    TweenManager::KillAll(target);
    ScaleBlinkFeedback::Play(target->transform(), target, defaultScale.value_or(Vector3::One()),
                             defaultColor.value_or(platform::Color::White()), kTimerBlinkColor)
        ->SetTarget(target);
}

}  // namespace hw::core
