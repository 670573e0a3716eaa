/*
 * Drives the two slider widgets of the painting screen. The progress bar animates its slider
 * towards a value, and the brush widget passes its slider's changes on as an event of its own.
 * Both look their slider up or check it first, so a missing one is skipped.
 */
#include "minigames/coloring/overlays/GameplayWidgets.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hw::minigames::coloring {

void ProgressBarWidget::Awake() {
    MenuWidget::Awake();
    slider_ = GetComponent<platform::Slider>();
}

void ProgressBarWidget::SetValue(float value) {
    // The previous glide is ended first, or two tweens would pull the same slider towards
    // different values.
    if (running_) running_->Kill(false);
    running_.reset();
    if (slider_) {
        platform::Slider* slider = slider_;
        // The start is read from the slider, so a new glide goes on from where an interrupted one
        // stood.
        auto tween = platform::TweenManager::To<float>(
            [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, value, 0.5f);
        // The tween holds a raw slider pointer; the link ties it to the slider's lifetime.
        tween->SetEase(platform::Ease::OutSine).SetLink(platform::WeakRef<platform::Slider>(slider));
        running_ = tween;
    }
    // Rounded down, so 0.996 reads 99% and 100% appears only when the painting is complete.
    if (label) label->SetText(platform::Format("{0}%", static_cast<int>(std::floor(value * 100.0f))));
}

void BrushSizeWidget::Awake() {
    MenuWidget::Awake();
    if (slider) slider->onValueChanged().AddListener([this](float v) { OnValueChanged.Invoke(v); });
}

void BrushSizeWidget::SetSliderMinMax(float min, float max) {
    if (!slider) return;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
}

void BrushSizeWidget::SetSliderValue(float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace hw::minigames::coloring
