/*
 * Switches a list's badge between its faces and punches its scale. SetState can only raise the
 * state, so showing a lower one takes a Hide, or a SetState with None, first.
 */
#include "hud/collapsible/NotificationIcon.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/ui/Text.h"

namespace hw::hud {

NotificationIcon::~NotificationIcon() {
    if (punch_) punch_->Kill();
}

void NotificationIcon::SetState(NotificationState state, bool instant) {
    if (state == NotificationState::None) {
        Hide(instant);
        return;
    }
    // With New (2) shown, a request for Notification (1) stops here, and so does a second New,
    // which therefore doesn't punch again.
    if (state_ >= state) return;
    state_ = state;
    ShowFaces(state);
    if (!instant) Punch();
}

void NotificationIcon::Hide(bool instant) {
    state_ = NotificationState::None;
    ShowFaces(NotificationState::None);
    if (!instant) Punch();
}

void NotificationIcon::SetCount(int count) {
    if (notificationCounter) notificationCounter->SetText(std::to_string(count));
}

void NotificationIcon::ShowFaces(NotificationState state) {
    if (newIcon) newIcon->SetActive(state == NotificationState::New);
    if (notificationIcon) notificationIcon->SetActive(state == NotificationState::Notification);
}

void NotificationIcon::Punch() {
    // The old punch ends and the scale returns to 1 first, so interrupted punches can't add up.
    if (punch_) punch_->Complete();
    transform().SetLocalScale({1, 1, 1});
    punch_ = platform::TransformTweens::PunchScale(transform(), punchScale, animationDuration, vibrato,
                                                   elasticity);
    punch_->SetUpdate(true);
}

}  // namespace hw::hud
