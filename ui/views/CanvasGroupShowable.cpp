/*
 * Fades a canvas group's alpha with tweens and switches the object on before a show and off after
 * a hide. Show and Hide first kill any fade on the group, then either set the end value at once or
 * start a new one through Fade.
 */
#include "ui/views/CanvasGroupShowable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/CanvasGroup.h"

namespace hw::ui {

using platform::TweenManager;

void CanvasGroupShowable::Show(bool immediately, Callback callback) {
    // Without this, an unfinished hide would keep writing the alpha against the new show.
    if (canvasGroup) TweenManager::KillAll(canvasGroup);
    gameObject().SetActive(true);
    if (immediately || canvasGroup == nullptr) {
        if (canvasGroup) canvasGroup->SetAlpha(1);
        if (callback) callback();
        return;
    }
    Fade(1, showDuration, std::move(callback));
}

void CanvasGroupShowable::Hide(bool immediately, Callback callback) {
    if (canvasGroup) TweenManager::KillAll(canvasGroup);
    if (immediately || canvasGroup == nullptr) {
        if (canvasGroup) canvasGroup->SetAlpha(0);
        gameObject().SetActive(false);
        if (callback) callback();
        return;
    }
    platform::WeakRef<CanvasGroupShowable> self(this);
    Fade(0, hideDuration, [self, callback = std::move(callback)] {
        // Deactivated before the callback, which still runs if the showable is gone.
        if (CanvasGroupShowable* showable = self.Get()) showable->gameObject().SetActive(false);
        if (callback) callback();
    });
}

void CanvasGroupShowable::OnDisable() {
    if (canvasGroup) TweenManager::CompleteAll(canvasGroup);
}

void CanvasGroupShowable::Fade(float to, float duration, Callback onComplete) {
    platform::CanvasGroup* group = canvasGroup;
    // Starts from the current alpha: a hide that interrupts a show at 0.4 goes from 0.4 to 0,
    // still over the full hideDuration.
    auto tween = TweenManager::To<float>([group] { return group->alpha(); },
                                         [group](float a) { group->SetAlpha(a); }, to, duration);
    // The target is what KillAll and CompleteAll search by, and the link ties the tween to the
    // group whose raw pointer it uses.
    tween->SetTarget(group).SetEase(fadeCurve).SetLink(platform::WeakRef<platform::CanvasGroup>(group));
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

}  // namespace hw::ui
