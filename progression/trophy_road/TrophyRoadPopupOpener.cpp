/*
 * Shows the popup asynchronously and then runs a callback on its controller, which scrolls to a
 * step or a crop. The callback is skipped if the opener was destroyed during the wait.
 */
#include "progression/trophy_road/TrophyRoadPopupOpener.h"

#include "progression/TrophyRoadPopupController.h"
#include "ui/popups/ScenePopups.h"

namespace hw::progression {

TrophyRoadPopupOpener::TrophyRoadPopupOpener(std::shared_ptr<ui::ScenePopups> popups)
    : popups_(std::move(popups)) {
    Publish(this);
}

TrophyRoadPopupOpener::~TrophyRoadPopupOpener() {
    // Expires the weak reference held by an Open that is still waiting.
    alive_.reset();
    Withdraw(this);
}

void TrophyRoadPopupOpener::OpenAtStep(std::int32_t stepIndex) {
    Open([stepIndex](TrophyRoadPopupController& controller) {
        controller.Initialize();
        controller.ScrollToPosition(stepIndex, kScrollDuration, nullptr);
    }).Forget();
}

void TrophyRoadPopupOpener::OpenForCrop(core::GrowObjectType crop) {
    Open([crop](TrophyRoadPopupController& controller) {
        controller.InitializeAndScrollThenFocusFarmCropIfFound(crop);
    }).Forget();
}

// The callback is taken by value so that it lives in the coroutine frame across the wait.
platform::Task<> TrophyRoadPopupOpener::Open(std::function<void(TrophyRoadPopupController&)> turn) {
    if (!popups_) co_return;
    // Taken before the wait, because members may not be touched afterwards until this local has
    // been checked.
    std::weak_ptr<bool> alive = alive_;
    ui::IPopupService::HandlePtr handle = co_await popups_->ShowAsync(ui::PopupId::TrophyRoad);
    // Still loading from another tap, it gives no handle; already open, its own, which turns to the point.
    if (alive.expired() || !handle) co_return;
    if (auto controller = handle->GetController<TrophyRoadPopupController>()) turn(*controller);
}

}  // namespace hw::progression
