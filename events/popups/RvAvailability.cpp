/*
 * Answers whether a ticket or a video can pay for a step right now, and tells the player why when
 * no video can. Both checks look their controller up on each call and read its current values, so
 * a missing controller counts as nothing available. The plain string and the tooltip take their
 * reason from the same helper.
 */
#include "events/popups/RvAvailability.h"

#include "platform/ui/LocalizedString.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

namespace hw::events {

bool TicketAvailable() {
    const services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
    return tickets != nullptr && tickets->TicketsAvailable().Value();
}

bool VideoAvailable() {
    const services::RewardVideoController* videos = services::RewardVideoController::Instance();
    return videos != nullptr && !videos->IsRvShowing().Value() && videos->IsRvAvailable().Value();
}

namespace {

platform::LocalizedString NoVideoReasonString() {
    // The reason starts as the not-ready entry, so without a controller that entry is what the
    // player reads.
    platform::LocalizedString reason(services::RewardVideoController::kReasonTable,
                                     services::RewardVideoController::kNotReadyEntry);
    if (services::RewardVideoController* videos = services::RewardVideoController::Instance())
        videos->TryGetRewardedVideoAvailability(reason);
    return reason;
}

}  // namespace

std::string NoVideoReason() {
    return NoVideoReasonString().GetLocalizedString();
}

void ShowNoVideoReason(platform::Transform* at, ui::UIToolTipView* over) {
    const platform::LocalizedString reason = NoVideoReasonString();
    // A tooltip passed in wins. The HUD's is looked up only without one, and each step of that
    // lookup may give null, which ends in showing nothing.
    ui::UIToolTipView* toolTip = over;
    if (toolTip == nullptr) {
        ui::ScreenManager* screens = ui::ScreenManager::Instance();
        ui::GameScreen* screen = screens != nullptr ? screens->GetScreen<ui::GameScreen>() : nullptr;
        toolTip = screen != nullptr ? screen->ToolTipView() : nullptr;
    }
    if (toolTip == nullptr) return;
    toolTip->ShowToolTip(reason, at, false, ui::UIToolTipView::DirectionType::Down, nullptr, 1.0f, false);
}

}  // namespace hw::events
