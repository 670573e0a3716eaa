/*
 * Moves the progress slider, pauses the game behind a hint and plays a haptic when an object
 * appears. The hint works on the frame loop's time scale, which the whole game shares, so each
 * ShowHint needs a HideHint to set time going again.
 */
#include "minigames/shell/MinigameWidgets.h"

#include "core/audio/SoundContainer.h"
#include "minigames/shell/MinigameFeedback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Slider.h"

namespace hw::minigames {

void MinigameProgressbar::Start() {
    if (_progressSlider) _progressSlider->SetValue(0);
}

void MinigameProgressbar::UpdateValue(float newValue) {
    if (!_progressSlider) return;
    platform::Slider* slider = _progressSlider;
    // The glide starts from the value the slider has now. Both lambdas hold a plain pointer, so
    // the link ties the tween to the slider's life.
    platform::TweenManager::To<float>([slider] { return slider->value(); },
                                      [slider](float v) { slider->SetValue(v); }, newValue, _sliderUpdateTime)
        ->SetEase(_sliderUpdateEase)
        .SetTarget(slider)
        .SetLink(platform::WeakRef<platform::Slider>(slider));
}

void MinigameProgressbar::SetValueNow(float value) {
    if (!_progressSlider) return;
    // A glide still running would overwrite the new value on its next step, so it is killed first.
    platform::TweenManager::KillAll(_progressSlider);
    _progressSlider->SetValue(value);
}

void MinigameHint::ShowHint() {
    if (_hintParent) _hintParent->SetActive(true);
    MinigameFeedback::Haptic(core::HapticTypes::LightImpact);
    MinigameFeedback::Sound(&core::MinigameSounds::ShowHint);
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->SetTimeScale(0);
}

void MinigameHint::HideHint() {
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->SetTimeScale(1);
    if (_hintParent) _hintParent->SetActive(false);
    MinigameFeedback::Sound(core::SoundContainer::Instance().ButtonClick);
}

void HapticBit::OnEnable() {
    MinigameFeedback::Haptic(_type);
}

}  // namespace hw::minigames
