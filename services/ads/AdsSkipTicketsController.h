#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Reactive.h"
#include "services/ads/AdsSkipTicketsChangedEvent.h"
#include "services/ads/AdsSource.h"

namespace hw::services {

class AnalyticsController;
class IAdsSkipTicketsHost;

// The ad-skip ticket balance ("AdsSkipTickets"): a ticket pays in place of a rewarded video once the
// trophy road has opened tickets. Grants and uses are saved at once and published for the HUD.
class AdsSkipTicketsController {
  public:
    static constexpr const char* TicketsKey = "AdsSkipTickets";
    static constexpr const char* FirstPurchaseKey = "AdsSkipTicketsCompleteFirstPurchase";
    static constexpr const char* UsedCountKey = "AdsSkipTicketsUsedCount";

    explicit AdsSkipTicketsController(std::shared_ptr<AnalyticsController> analytics = nullptr,
                                      std::shared_ptr<IAdsSkipTicketsHost> host = nullptr);
    ~AdsSkipTicketsController();
    AdsSkipTicketsController(const AdsSkipTicketsController&) = delete;
    AdsSkipTicketsController& operator=(const AdsSkipTicketsController&) = delete;

    // For callers outside the container; absent before it builds one.
    static AdsSkipTicketsController* Instance() { return s_instance; }

    // Loads the saved balance (0 for a new game) and shows the HUD view once tickets are open. While they
    // are locked the view is hidden and the balance is kept: a granted ticket is never taken back.
    void Setup();
    void Dispose();

    platform::ReadOnlyReactiveProperty<std::int32_t> Tickets() const { return tickets_.AsReadOnly(); }
    // Tickets are open and at least one is there to pay for a video.
    platform::ReadOnlyReactiveProperty<bool> TicketsAvailable() const {
        return ticketsAvailable_.AsReadOnly();
    }
    platform::Observable<AdsSkipTicketsChangedEvent> OnTicketsChanged() const { return onTicketsChanged_; }

    // Nothing for 0; a negative count takes tickets away. The first grant ever shows the introduction.
    void AddTickets(std::int32_t count, platform::Vector3 claimPos, bool isScenePos,
                    platform::WeakRef<platform::Transform> target = {});
    // Spends one ticket in place of a video. The balance is not checked: callers check first.
    void UseTicket(AdsSource source, platform::Vector3 usePos, bool isScenePos);

  private:
    void ChangeBalance(std::int32_t delta, platform::Vector3 position, bool isScenePos,
                       platform::WeakRef<platform::Transform> target);
    void RefreshAvailable();
    void MaybeShowIntroduction();

    static inline AdsSkipTicketsController* s_instance = nullptr;
    std::shared_ptr<AnalyticsController> analytics_;
    std::shared_ptr<IAdsSkipTicketsHost> host_;
    platform::ReactiveProperty<std::int32_t> tickets_{0};
    platform::ReactiveProperty<bool> ticketsAvailable_{false};
    platform::Subject<AdsSkipTicketsChangedEvent> onTicketsChanged_;
    bool featureUnlocked_ = false;
    bool introductionPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::services
