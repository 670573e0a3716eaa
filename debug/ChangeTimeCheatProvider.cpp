/*
 * Drives the shared fake clock from a pause toggle, three offset sliders and a speed slider. Awake
 * checks the wiring, switches the clock on, resets controls and clock together, and only then
 * listens for changes. The change handlers act only while both this section and the clock are
 * active, and OnDestroy switches the clock off again.
 */
#include "debug/ChangeTimeCheatProvider.h"

#include <cmath>

#include "core/time/CheatTimeProvider.h"
#include "debug/ListenerGroup.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace hw::debug {

using platform::Slider;
using platform::TimeSpan;

namespace {

// The text is formatted from the slider's present value, so the slider must be set before its
// label is refreshed.
void ShowValue(platform::Text* label, const Slider* slider, const char* format) {
    if (label && slider) label->SetText(platform::FormatNumber(static_cast<double>(slider->value()), format));
}

// The whole part of a slider, toward zero.
std::int64_t Whole(const Slider* slider) {
    // 2.9 becomes 2 and -2.9 becomes -2, so a slider between two marks never adds a part of a
    // unit.
    return static_cast<std::int64_t>(std::trunc(slider->value()));
}

}  // namespace

void ChangeTimeCheatProvider::Awake() {
    // It is all or nothing: later methods use these pointers without checking them, relying on
    // isCheatActive_ staying false when one is missing.
    if (!pauseTimeToggle || !minutesSlider || !hoursSlider || !daysSlider || !timeScaleSlider ||
        !minutesValueText || !hoursValueText || !daysValueText || !timeScaleValueText || !resetTimeButton) {
        platform::Log::Warning(
            "ChangeTimeCheatProvider: UI components not assigned. Cheat will be inactive.");
        return;
    }
    isCheatActive_ = true;
    cheatTimeProvider_ = core::CheatTimeProvider::Instance();
    // Switching on resets the fake clock to the real now, at speed 1.
    if (!cheatTimeProvider_->IsCheatActive()) cheatTimeProvider_->ActivateCheats();
    InitializeState();
    Listen<platform::Toggle>(disposables_, pauseTimeToggle, &platform::Toggle::onValueChanged,
                             [this](bool on) { OnPauseToggleChanged(on); });
    Listen<Slider>(disposables_, timeScaleSlider, &Slider::onValueChanged,
                   [this](float v) { OnTimeScaleChanged(v); });
    for (Slider* offset : {minutesSlider, hoursSlider, daysSlider})
        Listen<Slider>(disposables_, offset, &Slider::onValueChanged,
                       [this](float v) { OnOffsetChanged(v); });
    Listen<platform::Button>(disposables_, resetTimeButton, &platform::Button::onClick,
                             [this] { OnResetTimeClicked(); });
}

void ChangeTimeCheatProvider::OnDestroy() {
    // Without full wiring the provider was never fetched, so cheatTimeProvider_ is still null
    // here.
    if (!isCheatActive_) return;
    disposables_.Dispose();
    // The game's timers read the real clock again; DeactivateCheats sets the engine's time scale back to 1.
    if (cheatTimeProvider_->IsCheatActive()) cheatTimeProvider_->DeactivateCheats();
}

bool ChangeTimeCheatProvider::ProviderOn() const {
    // The order matters: the first test keeps the null provider of an inactive section from being
    // used. The second covers the clock being switched off elsewhere while this section still
    // exists.
    return isCheatActive_ && cheatTimeProvider_->IsCheatActive();
}

// Also serves the reset button. The controls are set without notifying, so no handler sends a
// half-reset offset to the clock; ResetTimeState then clears the clock itself in one step.
void ChangeTimeCheatProvider::InitializeState() {
    if (!isCheatActive_) return;
    pauseTimeToggle->SetIsOnWithoutNotify(false);
    timeScaleSlider->SetValueWithoutNotify(1);
    for (Slider* offset : {minutesSlider, hoursSlider, daysSlider}) offset->SetValueWithoutNotify(0);
    ShowValues();
    cheatTimeProvider_->ResetTimeState();
}

void ChangeTimeCheatProvider::ShowValues() {
    ShowValue(minutesValueText, minutesSlider, "F0");
    ShowValue(hoursValueText, hoursSlider, "F0");
    ShowValue(daysValueText, daysSlider, "F0");
    ShowValue(timeScaleValueText, timeScaleSlider, "F2");
}

void ChangeTimeCheatProvider::OnPauseToggleChanged(bool isPaused) {
    if (ProviderOn()) cheatTimeProvider_->SetPaused(isPaused);
}

void ChangeTimeCheatProvider::OnTimeScaleChanged(float timeScale) {
    if (!ProviderOn()) return;
    cheatTimeProvider_->SetTimeScale(timeScale);
    ShowValues();
}

void ChangeTimeCheatProvider::OnOffsetChanged(float) {
    if (!ProviderOn()) return;
    // The offset is rebuilt from all three sliders at each change, so the event's own value is not
    // needed and nothing accumulates. 1 day, 2 hours and 30 minutes make 26.5 hours ahead.
    const TimeSpan offset(Whole(daysSlider) * TimeSpan::kTicksPerDay +
                          Whole(hoursSlider) * TimeSpan::kTicksPerHour +
                          Whole(minutesSlider) * TimeSpan::kTicksPerMinute);
    cheatTimeProvider_->SetTimeOffset(offset);
    ShowValues();
}

}  // namespace hw::debug
