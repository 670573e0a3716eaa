#include "progression/trophy_road/TrophyRoadPopupOpener.h"

#include "progression/TrophyRoadPopupController.h"
#include "ui/popups/ScenePopups.h"

namespace hw::progression {

TrophyRoadPopupOpener::TrophyRoadPopupOpener(std::shared_ptr<ui::ScenePopups> popups)
    : popups_(std::move(popups)) {
    Publish(this);
}

TrophyRoadPopupOpener::~TrophyRoadPopupOpener() {
    alive_.reset();
    Withdraw(this);
}

void TrophyRoadPopupOpener::OpenAtStep(std::int32_t stepIndex) {
    Open(stepIndex).Forget();
}

platform::Task<> TrophyRoadPopupOpener::Open(std::int32_t stepIndex) {
    if (!popups_) co_return;
    std::weak_ptr<bool> alive = alive_;
    ui::IPopupService::HandlePtr handle = co_await popups_->ShowAsync(ui::PopupId::TrophyRoad);
    // Still loading from another tap, it gives no handle; already open, its own, which turns to the point.
    if (alive.expired() || !handle) co_return;
    if (auto controller = handle->GetController<TrophyRoadPopupController>()) {
        controller->Initialize();
        controller->ScrollToPosition(stepIndex, kScrollDuration, nullptr);
    }
}

}  // namespace hw::progression
