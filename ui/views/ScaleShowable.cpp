/*
 * Shows and hides a view by scaling it evenly on all three axes; both directions go through
 * ScaleTo.
 */
#include "ui/views/ScaleShowable.h"

#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"

namespace hw::ui {

void ScaleShowable::Show(bool immediately, Callback callback) {
    ScaleTo(1, immediately, std::move(callback));
}

void ScaleShowable::Hide(bool immediately, Callback callback) {
    ScaleTo(0, immediately, std::move(callback));
}

void ScaleShowable::ScaleTo(float scale, bool immediately, Callback callback) {
    platform::Transform& t = transform();
    // Without this an earlier tween would keep driving the same scale. It goes by the transform,
    // so tweens that other code targets at it end as well.
    platform::TweenManager::KillAll(&t);
    if (immediately) {
        t.SetLocalScale({scale, scale, scale});
        // Runs after the scale is set, so the callback sees the final size.
        if (callback) callback();
        return;
    }
    auto tween = platform::TransformTweens::Scale(t, scale, scaleDuration);
    tween->SetEase(scaleCurve);
    if (callback) tween->OnComplete(std::move(callback));
}

}  // namespace hw::ui
