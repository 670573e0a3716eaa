/*
 * Places a marker, fires one of two animator triggers on it, and hands the wait for an arrival to
 * the distance trigger. The marker and the wait are driven separately: showing or hiding the
 * marker sends nothing to the distance trigger.
 */
#include "ui/views/MovePointFeedbackView.h"

#include "core/utils/DistanceTrigger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::ui {

void MovePointFeedbackView::Show(platform::Vector3 position, bool isAvailable) {
    if (!movementTarget) return;
    movementTarget->gameObject().SetActive(true);
    movementTarget->transform().SetPosition(position);
    movementTarget->SetTrigger(isAvailable ? kAvailableTrigger : kNotAvailableTrigger);
}

void MovePointFeedbackView::Hide() {
    if (movementTarget) movementTarget->gameObject().SetActive(false);
}

bool MovePointFeedbackView::IsVisible() const {
    return movementTarget && movementTarget->gameObject().activeSelf();
}

void MovePointFeedbackView::FollowUntilReached(platform::Transform* target, float distance,
                                               std::function<void()> onReached) {
    // Here the callback runs inside this call, so the caller must be ready for it before the
    // function returns.
    if (!distanceTrigger || !target) {
        if (onReached) onReached();
        return;
    }
    distanceTrigger->FollowObject(target, distance, std::move(onReached));
}

}  // namespace hw::ui
