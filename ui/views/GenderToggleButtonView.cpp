#include "ui/views/GenderToggleButtonView.h"

#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::ui {

namespace {

using platform::Color;
using platform::Graphic;
using platform::RectTransform;
using platform::TweenManager;
using platform::TweenPtr;
using platform::WeakRef;

void SetAlpha(Graphic& g, float alpha) {
    Color c = g.color();
    c.a = alpha;
    g.SetColor(c);
}

void SetX(RectTransform& rect, float x) {
    platform::Vector2 p = rect.anchoredPosition();
    p.x = x;
    rect.SetAnchoredPosition(p);
}

void SetColor(Graphic* g, Color c) {
    if (g) g->SetColor(c);
}

TweenPtr Fade(Graphic& g, float alpha, float duration) {
    WeakRef<Graphic> ref(&g);
    auto tween = TweenManager::To<float>([ref] { return ref ? ref->color().a : 0.0f; },
                                         [ref](float a) {
                                             if (ref) SetAlpha(*ref, a);
                                         },
                                         alpha, duration);
    tween->SetLink(ref);
    return tween;
}

TweenPtr Tint(Graphic& g, Color color, float duration) {
    WeakRef<Graphic> ref(&g);
    auto tween = TweenManager::To<Color>([ref] { return ref ? ref->color() : Color{}; },
                                         [ref](Color c) {
                                             if (ref) ref->SetColor(c);
                                         },
                                         color, duration);
    tween->SetLink(ref);
    return tween;
}

TweenPtr MoveX(RectTransform& rect, float x, float duration, platform::Ease ease) {
    WeakRef<RectTransform> ref(&rect);
    auto tween = TweenManager::To<float>([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                                         [ref](float v) {
                                             if (ref) SetX(*ref, v);
                                         },
                                         x, duration);
    tween->SetEase(ease).SetLink(ref);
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
    TweenManager::KillAll(this);
}

void GenderToggleButtonView::PlayEffect(bool isOn, bool immediately) {
    if (!iconOn || !iconOff) return;
    auto* track = dynamic_cast<RectTransform*>(iconOn->transform().parent());
    if (!track) return;
    StopTransition();

    const float width = track->rect().width;
    const float start = static_cast<float>(padding);
    const float end = width - static_cast<float>(padding);
    // The icon of the new state slides in; the other one fades out where it is.
    platform::Image& shown = isOn ? *iconOn : *iconOff;
    platform::Image& hidden = isOn ? *iconOff : *iconOn;
    auto* shownRect = dynamic_cast<RectTransform*>(&shown.transform());
    const float from = isOn ? start : end;
    const float to = isOn ? end : start;
    const Color onLabel = isOn ? labelOnColor : labelOffColor;
    const Color offLabel = isOn ? labelOffColor : labelOnColor;

    if (immediately) {
        SetAlpha(shown, 1);
        SetAlpha(hidden, 0);
        if (shownRect) SetX(*shownRect, to);
        SetColor(labelOn, onLabel);
        SetColor(labelOff, offLabel);
        return;
    }

    if (shownRect) SetX(*shownRect, from);
    const float half = transitionDuration * 0.5f;
    auto sequence = TweenManager::CreateSequence();
    sequence->SetTarget(this).SetLink(WeakRef<GenderToggleButtonView>(this));
    sequence->Append(Fade(hidden, 0, half));
    sequence->Join(Fade(shown, 1, half));
    if (shownRect) sequence->Join(MoveX(*shownRect, to, transitionDuration, transitionEase));
    if (labelOn) sequence->Join(Tint(*labelOn, onLabel, half));
    if (labelOff) sequence->Join(Tint(*labelOff, offLabel, half));
}

}  // namespace hw::ui
