#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"

namespace hw::ui {

// The timings of the popup animator, shared by many popups (authored with the popup templates).
struct PopupSettings {
    // 0 or less: the popup appears without a fade.
    float ShowDuration = 0.3f;
    platform::Vector3 StartScale{0.8f, 0.8f, 0.8f};
    platform::Vector2 StartOffset{0, 0};
    platform::AnimationCurve ShowFadeCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    float ShowableObjectsDelay = 0;
    float ShowableObjectsStepDelay = 0.05f;
    float ShowableObjectsDuration = 0.2f;
    platform::Ease ShowableObjectsEase = platform::Ease::OutBack;
    float CloseButtonDelay = 0;
    float CloseButtonDuration = 0.2f;
    float HideDuration = 0.2f;
    platform::AnimationCurve HideFadeCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    float HideCloseButtonDuration = 0.2f;
    platform::Vector3 HideCloseButtonPunch{0.2f, 0.2f, 0.2f};
    platform::Ease HideCloseButtonEase = platform::Ease::OutQuad;
};

}  // namespace hw::ui
