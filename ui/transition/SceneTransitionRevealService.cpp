/*
 * Hides the scene transition popup after a load, but only if the loading intent has a reveal
 * pending. It puts the popup up first when it is not active, then starts the animated hide and
 * waits for it. A missing manager or popup gives a warning and an early return.
 */
#include "ui/transition/SceneTransitionRevealService.h"

#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/SceneTransitionAnimationWait.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenesTransitionPopup.h"

namespace hw::ui {

namespace {

// Clears the pending flag in its destructor, which covers early returns and exceptions alike.
struct ConsumeRevealOnExit {
    core::ILoadingSessionIntent& intent;
    ~ConsumeRevealOnExit() { intent.ConsumeRevealPending(); }
};

}  // namespace

platform::Task<> SceneTransitionRevealService::RevealIfPendingAsync(
    platform::CancellationToken cancellationToken) {
    // Leaves before the guard exists, so nothing is consumed when no reveal is pending.
    if (!intent_ || !intent_->RevealPendingAfterLoad()) co_return;
    // Lives until the coroutine ends, so the flag stays pending while the hide runs. A
    // cancellation thrown below consumes it too.
    ConsumeRevealOnExit consume{*intent_};
    if (!popupManager_) {
        platform::Log::Warning("[SceneTransitionRevealService] PopupManager is null.");
        co_return;
    }
    ui::ScenesTransitionPopup* popup = popupManager_->GetPopup<ui::ScenesTransitionPopup>();
    if (popup == nullptr) {
        platform::Log::Warning("[SceneTransitionRevealService] ScenesTransitionPopup not found.");
        co_return;
    }
    cancellationToken.ThrowIfCancellationRequested();

    // Nothing covers the screen (the cover was closed meanwhile): put it up at once so it can come down.
    if (!popup->gameObject().activeInHierarchy()) popup->Show(true, nullptr);

    platform::WeakRef<ui::ScenesTransitionPopup> target(popup);
    auto start = [target](std::function<void()> onHidden) {
        if (ui::ScenesTransitionPopup* p = target.Get()) p->Hide(false, std::move(onHidden));
    };
    platform::Task<> wait = core::WaitForTransitionAnimation(
        start, cancellationToken, "[SceneTransitionRevealService] The cover did not finish hiding in time.");
    co_await std::move(wait);
}

}  // namespace hw::ui
