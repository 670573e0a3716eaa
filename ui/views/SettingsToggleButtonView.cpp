/*
 * Plays the switch's change of state: it swaps the labels, then lets a ToggleKnob built from the
 * authored fields move the icons. The tweens are keyed to this view, which is how both teardown
 * paths find and end them.
 */
#include "ui/views/SettingsToggleButtonView.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/ToggleKnob.h"

namespace hw::ui {

SettingsToggleButtonView::~SettingsToggleButtonView() {
    platform::TweenManager::KillAll(this);
}

void SettingsToggleButtonView::OnDestroy() {
    platform::TweenManager::KillAll(this);
    BaseToggleButtonView::OnDestroy();
}

void SettingsToggleButtonView::PlayEffect(bool isOn, bool immediately) {
    // Both knobs and a RectTransform parent are required; without them the labels stay as they are
    // too.
    if (!iconOn || !iconOff || !dynamic_cast<platform::RectTransform*>(iconOn->transform().parent())) return;
    if (labelOn) labelOn->SetActive(isOn);
    if (labelOff) labelOff->SetActive(!isOn);
    iconOn->transform().SetAsLastSibling();  // drawn over the other knob
    // Only the immediate switch to on sets the colour here, before the knob plays.
    if (immediately && isOn) {
        platform::Color white = platform::Color::White();
        iconOn->SetColor(white);
    }
    const ToggleKnob knob{iconOn, iconOff, padding, transitionDuration, transitionEase};
    std::shared_ptr<platform::Sequence> sequence;
    knob.Play(this, isOn, immediately, sequence);
    // The pointer stays null when the knob hands back no sequence, so there may be nothing to
    // link.
    if (sequence) sequence->SetLink(platform::WeakRef<SettingsToggleButtonView>(this));
}

}  // namespace hw::ui
