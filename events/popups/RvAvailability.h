#pragma once

#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"

namespace hw::events {

// What can pay for a video step now: an ad-skip ticket, or a rewarded video that is ready and not
// already playing.
inline bool TicketAvailable() {
    const services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
    return tickets != nullptr && tickets->TicketsAvailable().Value();
}

inline bool VideoAvailable() {
    const services::RewardVideoController* videos = services::RewardVideoController::Instance();
    return videos != nullptr && !videos->IsRvShowing().Value() && videos->IsRvAvailable().Value();
}

}  // namespace hw::events
