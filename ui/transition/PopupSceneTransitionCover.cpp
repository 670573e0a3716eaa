/*
 * Shows the scene transition popup and completes when its show animation has finished or the
 * shared wait helper ends the wait. Without a popup manager or the popup it logs a warning and
 * completes at once, so the caller can go on with the screen uncovered.
 */
#include "ui/transition/PopupSceneTransitionCover.h"

#include "core/loading/SceneTransitionAnimationWait.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenesTransitionPopup.h"

namespace hw::ui {

platform::Task<> PopupSceneTransitionCover::CoverScreenAsync(platform::CancellationToken cancellationToken) {
    if (!popupManager_) {
        platform::Log::Warning("[PopupSceneTransitionCover] PopupManager is null.");
        co_return;
    }
    ui::ScenesTransitionPopup* popup = popupManager_->GetPopup<ui::ScenesTransitionPopup>();
    if (popup == nullptr) {
        platform::Log::Warning("[PopupSceneTransitionCover] ScenesTransitionPopup not found.");
        co_return;
    }
    // Checked before the show starts, so a cancelled request leaves the popup untouched.
    cancellationToken.ThrowIfCancellationRequested();

    platform::WeakRef<ui::ScenesTransitionPopup> target(popup);
    auto start = [target](std::function<void()> onShown) {
        // Does nothing if the popup was destroyed in the meantime.
        if (ui::ScenesTransitionPopup* p = target.Get()) p->Show(false, std::move(onShown));
    };
    platform::Task<> wait = core::WaitForTransitionAnimation(
        start, cancellationToken, "[PopupSceneTransitionCover] The cover did not finish showing in time.");
    co_await std::move(wait);
}

}  // namespace hw::ui
