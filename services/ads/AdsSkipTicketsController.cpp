#include "services/ads/AdsSkipTicketsController.h"

#include <utility>

#include "platform/runtime/Preferences.h"

namespace hw::services {

void AdsSkipTicketsController::Setup() {
    tickets_.SetValue(platform::Preferences::Current().GetInt(TicketsKey, 0));
}

void AdsSkipTicketsController::AddTickets(std::int32_t count, platform::Vector3 claimPos, bool isScenePos,
                                          platform::WeakRef<platform::Transform> target) {
    if (count == 0) return;
    const std::int32_t balance = platform::SaturatingAdd(tickets_.Value(), count);
    platform::Preferences::Current().SetInt(TicketsKey, balance);
    tickets_.SetValue(balance);
    onTicketsChanged_.OnNext({.CurrentAmount = balance,
                              .DeltaAmount = count,
                              .ClaimPosition = claimPos,
                              .IsScenePos = isScenePos,
                              .Target = std::move(target)});
}

}  // namespace hw::services
