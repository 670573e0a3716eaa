/*
 * Sorts a one-finger press into click, hold or swipe, and handles two fingers in a separate zoom
 * branch. The two canBe flags carry a press from frame to frame: while either is set the press is
 * undecided, and once both are clear a pointer that stays down swipes.
 */
#include "ui/input/TouchController.h"

#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/views/UIClickChecker.h"

namespace hw::ui {

using platform::Input;
using platform::Vector3;

TouchController::TouchController(const TouchControllerSettings& settings) : settings_(settings) {}

void TouchController::Handle() {
    const int touchCount = Input::touchCount();
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float now = loop ? static_cast<float>(loop->Time()) : 0.0f;

    if (touchCount == 0) onNoClick_.Invoke();

    HandleClickHoldAndSwipe(touchCount, now);

    if (touchCount == 2) {
        const bool first = isFirstZoom_;
        isFirstZoom_ = false;
        onZoom_.Invoke(first);
    } else {
        isFirstZoom_ = true;
    }
}

void TouchController::HandleClickHoldAndSwipe(int touchCount, float now) {
    // A second finger ends the click and the hold for this press: back at one finger, without a
    // new press, the remaining finger swipes.
    if (touchCount != 1) {
        canBeClick_ = false;
        canBeHoldClick_ = false;
        isFirstSwipe_ = true;
        return;
    }

    if (Input::GetMouseButtonDown(0)) {
        // Asked once per press: the whole press, release included, belongs to the interface.
        isMouseOnUI_ = ui::UIClickChecker::IsMouseOnUI();
        if (!isMouseOnUI_) {
            canBeClick_ = true;
            canBeHoldClick_ = settings_.HasHoldClick;
            clickInputDownTime_ = now;
            clickDownPos_ = Input::mousePosition();
            isFirstSwipe_ = true;
        }
    }
    if (isMouseOnUI_) return;

    if (Input::GetMouseButton(0)) {
        if (!canBeClick_ && !canBeHoldClick_) {
            const bool first = isFirstSwipe_;
            isFirstSwipe_ = false;
            onSwipe_.Invoke(first);
            return;
        }
        if (Vector3::Distance(Input::mousePosition(), clickDownPos_) >= settings_.MaxMoveOffsetOnClick) {
            // The drag's first swipe comes on the next frame.
            canBeClick_ = false;
            canBeHoldClick_ = false;
            return;
        }
        const float held = now - clickInputDownTime_;
        if (canBeClick_) {
            // The click runs out first, and the hold is looked at from the next frame on. With 0.1
            // s and 1 s, a release at 0.05 s clicks, one at 0.5 s raises nothing, and 1.01 s held
            // raises the hold.
            canBeClick_ = held < settings_.MaxClickDuration;
            return;
        }
        if (canBeHoldClick_ && held > settings_.HoldClickDuration) {
            // Both flags are clear now, so a finger that stays down swipes from the next frame.
            canBeHoldClick_ = false;
            onHoldClick_.Invoke();
        }
    } else if (Input::GetMouseButtonUp(0) && canBeClick_) {
        onClick_.Invoke();
    }
}

}  // namespace hw::ui
