/*
 * Animates the switch between its two states, with ToggleKnob moving the icons and this view
 * recolouring the labels. PlayEffect passes an empty sequence pointer to the knob: if it comes
 * back filled, the tints join that sequence, and if it stays empty, the colours are set at once.
 */
#include "ui/views/GenderToggleButtonView.h"

#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"
#include "ui/views/ToggleKnob.h"

namespace hw::ui {

namespace {

using platform::Color;
using platform::Graphic;
using platform::TweenManager;
using platform::TweenPtr;
using platform::WeakRef;

void SetColor(Graphic* g, Color c) {
    if (g) g->SetColor(c);
}

TweenPtr Tint(Graphic& g, Color color, float duration) {
    // The tween reads and writes the graphic on later frames, so it holds it weakly and is linked
    // to it.
    WeakRef<Graphic> ref(&g);
    auto tween = TweenManager::To<Color>([ref] { return ref ? ref->color() : Color{}; },
                                         [ref](Color c) {
                                             if (ref) ref->SetColor(c);
                                         },
                                         color, duration);
    tween->SetLink(ref);
    return tween;
}

}  // namespace

GenderToggleButtonView::~GenderToggleButtonView() {
    StopTransition();
}

void GenderToggleButtonView::OnDestroy() {
    StopTransition();
    BaseToggleButtonView::OnDestroy();
}

void GenderToggleButtonView::StopTransition() {
    // Kills the tweens filed under this view. Both OnDestroy and the destructor come here.
    TweenManager::KillAll(this);
}

void GenderToggleButtonView::PlayEffect(bool isOn, bool immediately) {
    const ToggleKnob knob{iconOn, iconOff, padding, transitionDuration, transitionEase};
    std::shared_ptr<platform::Sequence> sequence;
    if (!knob.Play(this, isOn, immediately, sequence)) return;
    // The labels swap colours with the knob.
    const Color onLabel = isOn ? labelOnColor : labelOffColor;
    const Color offLabel = isOn ? labelOffColor : labelOnColor;
    if (!sequence) {
        SetColor(labelOn, onLabel);
        SetColor(labelOff, offLabel);
        return;
    }
    sequence->SetLink(WeakRef<GenderToggleButtonView>(this));
    // Each tint takes half the transition: 0.15 s of the default 0.3 s.
    const float half = transitionDuration * 0.5f;
    if (labelOn) sequence->Join(Tint(*labelOn, onLabel, half));
    if (labelOff) sequence->Join(Tint(*labelOff, offLabel, half));
}

}  // namespace hw::ui
