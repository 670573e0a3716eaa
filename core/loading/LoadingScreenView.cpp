/*
 * Drives the loading bar with one tween at a time and keeps the percentage label in step with the
 * slider. Starting a new move, setting a value directly, showing a failure or destroying the view
 * first kills the running tween. Slider and labels are optional; without a slider an animation
 * becomes a plain wait.
 */
#include "core/loading/LoadingScreenView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hw::core {

using namespace hw::platform;

void LoadingScreenView::Initialize(const std::string& version) {
    if (versionLabel) versionLabel->SetText("v " + version);
    if (loadingSlider) loadingSlider->SetValue(0);
    UpdateLabel(0);
}

Task<> LoadingScreenView::AnimateProgressAsync(float targetValue, float duration) {
    KillTween();
    if (!loadingSlider) {
        // Keeps the step's minimum duration even when there is no bar to move.
        co_await Delay(duration, DelayType::Scaled);
        co_return;
    }
    Slider* slider = loadingSlider;
    auto tween = TweenManager::To<float>([slider] { return slider->value(); },
                                         [slider](float v) { slider->SetValue(v); }, targetValue, duration);
    tween->SetEase(Ease::Linear);
    tween->SetTarget(this);
    // Captures this, which is why OnDestroy has to kill the tween.
    tween->OnUpdate([this, slider] { UpdateLabel(slider->value()); });
    sliderTween_ = tween;
    Task<> done = tween->AwaitCompletion();
    co_await done;
}

void LoadingScreenView::UpdateLabel(float value) {
    // The value is a fraction: 0.05 is shown as "5.00%".
    if (loadingLabel) loadingLabel->SetText(Format("{0:F2}%", value * 100.0f));
}

void LoadingScreenView::SetProgressImmediate(float value) {
    KillTween();
    if (loadingSlider) loadingSlider->SetValue(value);
    UpdateLabel(value);
}

void LoadingScreenView::ShowFailure(std::function<void()> retry) {
    KillTween();
    if (!failurePanel || !retryButton) {
        Log::Error("[LoadingScreenView] Loading failed and there is no retry panel.");
        return;
    }
    // Earlier handlers go first, so one click runs only the latest retry.
    retryButton->onClick().RemoveAllListeners();
    retryButton->onClick().AddListener(std::move(retry));
    failurePanel->SetActive(true);
}

void LoadingScreenView::KillTween() {
    // The member is emptied before Kill, so a callback that comes back here finds no tween to kill
    // twice.
    if (auto tween = std::exchange(sliderTween_, nullptr)) tween->Kill();
}

void LoadingScreenView::OnDestroy() {
    KillTween();
}

}  // namespace hw::core
