#pragma once

#include <cstdint>

#include "platform/runtime/Reactive.h"
#include "services/ads/AdsSkipTicketsChangedEvent.h"

namespace hw::services {

// The ad-skip ticket balance ("AdsSkipTickets"): grants are saved at once and published for the HUD.
// Spending tickets, their HUD view and the introduction popup of the first grant arrive with the adverts.
class AdsSkipTicketsController {
  public:
    static constexpr const char* TicketsKey = "AdsSkipTickets";

    // Loads the saved balance (0 for a new game).
    void Setup();
    void Dispose() {}

    platform::ReadOnlyReactiveProperty<std::int32_t> Tickets() const { return tickets_.AsReadOnly(); }
    platform::Observable<AdsSkipTicketsChangedEvent> OnTicketsChanged() const { return onTicketsChanged_; }

    // Nothing for 0; a negative count takes tickets away.
    void AddTickets(std::int32_t count, platform::Vector3 claimPos, bool isScenePos,
                    platform::WeakRef<platform::Transform> target = {});

  private:
    platform::ReactiveProperty<std::int32_t> tickets_{0};
    platform::Subject<AdsSkipTicketsChangedEvent> onTicketsChanged_;
};

}  // namespace hw::services
