/*
 * Answers a press with sound, haptic and a punch of the button's scale. Each part is skipped on
 * its own when its manager or the button is absent.
 */
#include "ui/views/SituationActionsNotificationView.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::ui {

void SituationActionsNotificationView::Button_OnClick() {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        sounds->PlaySound(core::SoundContainer::Instance().ButtonClick);
    if (core::HapticManager* haptics = core::HapticManager::Instance())
        haptics->PlayHaptic(core::HapticTypes::Selection);
    if (!button) return;
    platform::Transform& target = button->transform();
    // Ends the punch of an earlier press, so that quick presses do not stack.
    platform::TweenManager::KillAll(&target);
    // The transform may be gone by the time the punch completes, so the callback looks it up
    // again.
    platform::WeakRef<platform::Transform> punched(&target);
    platform::TransformTweens::PunchScale(target, {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1)
        ->SetEase(platform::Ease::OutBack)
        .SetTarget(&target)
        .OnComplete([punched] {
            // A punch swings around the scale it starts from, so one started at 1.2 after an
            // interrupted press would otherwise settle there.
            if (platform::Transform* settled = punched.Get()) settled->SetLocalScale({1, 1, 1});
        });
}

}  // namespace hw::ui
