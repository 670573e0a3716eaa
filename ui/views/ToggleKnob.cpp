/*
 * Moves and fades a pair of icons between two states, or puts them in the end state at once. Play
 * stops what runs on its target, works out both ends from the track's width, then either sets the
 * values or joins two fades and a slide into one sequence. The tween helpers hold weak references,
 * so an icon destroyed midway is skipped.
 */
#include "ui/views/ToggleKnob.h"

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

bool ToggleKnob::Play(const void* target, bool isOn, bool immediately,
                      std::shared_ptr<platform::Sequence>& sequence) const {
    // Cleared before any check, so a false result and an immediate switch both leave the caller
    // with a null sequence.
    sequence.reset();
    if (!iconOn || !iconOff) return false;
    auto* track = dynamic_cast<RectTransform*>(iconOn->transform().parent());
    if (!track) return false;
    TweenManager::KillAll(target);

    const float width = track->rect().width;
    const float start = static_cast<float>(padding);
    const float end = width - static_cast<float>(padding);
    platform::Image& shown = isOn ? *iconOn : *iconOff;
    platform::Image& hidden = isOn ? *iconOff : *iconOn;
    auto* shownRect = dynamic_cast<RectTransform*>(&shown.transform());
    // With a track 100 wide and padding 10 the ends are 10 and 90: switching on slides iconOn from
    // 10 to 90, switching off slides iconOff from 90 to 10.
    const float from = isOn ? start : end;
    const float to = isOn ? end : start;

    if (immediately) {
        SetAlpha(shown, 1);
        SetAlpha(hidden, 0);
        if (shownRect) SetX(*shownRect, to);
        return true;
    }

    if (shownRect) SetX(*shownRect, from);
    // The fades take half the time of the slide, 0.15 s of the default 0.3, and all start together
    // because Join runs beside the appended tween.
    const float half = transitionDuration * 0.5f;
    sequence = TweenManager::CreateSequence();
    // The next Play finds and kills this sequence by its target.
    sequence->SetTarget(target);
    sequence->Append(Fade(hidden, 0, half));
    sequence->Join(Fade(shown, 1, half));
    if (shownRect) sequence->Join(MoveX(*shownRect, to, transitionDuration, transitionEase));
    return true;
}

}  // namespace hw::ui
