#pragma once

#include <cstdint>
#include <memory>

#include "core/time/Timer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "shop/offers/AdOfferState.h"

namespace hw::shop {

struct AdOfferSettings;

// The HUD ad offer's cycle in the current house: how many views of it are used ("AdOffer_CurrentOfferIndex")
// and the two rests ("AdOffer_MainCooldownExpiry", "AdOffer_InterimCooldownExpiry", ISO 8601 UTC). The main
// rest runs from a cycle's first view; once it has ended a used-up cycle starts over. A stored value that
// does not read, an index below zero or a rest further ahead than its duration is logged and starts over.
class AdOfferCooldownService : public platform::IDisposable {
  public:
    static constexpr const char* kCurrentOfferIndexKey = "AdOffer_CurrentOfferIndex";
    static constexpr const char* kMainCooldownExpiryKey = "AdOffer_MainCooldownExpiry";
    static constexpr const char* kInterimCooldownExpiryKey = "AdOffer_InterimCooldownExpiry";

    using Inject = platform::Deps<AdOfferSettings>;
    // The cycle's length is that of the house the game is in now.
    explicit AdOfferCooldownService(std::shared_ptr<const AdOfferSettings> settings);
    ~AdOfferCooldownService() override;
    AdOfferCooldownService(const AdOfferCooldownService&) = delete;
    AdOfferCooldownService& operator=(const AdOfferCooldownService&) = delete;

    void Initialize();
    // One view paid: the main rest starts with a cycle's first, the short one after every view but the last.
    void OnAdWatched();
    void Dispose() override;

    platform::ReadOnlyReactiveProperty<AdOfferState> State() const { return state_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<platform::TimeSpan> RemainingTime() const {
        return remainingTime_.AsReadOnly();
    }
    std::int32_t CurrentIndex() const { return currentIndex_; }
    // False in a house whose reward list is empty: there is nothing to offer.
    bool HasOffers() const { return maxOffersCount_ > 0; }

  private:
    void Load();
    void LoadExpiry(core::Timer& timer, const char* key, platform::TimeSpan duration);
    void Save() const;
    void Reset();
    void UpdateState();

    std::shared_ptr<const AdOfferSettings> settings_;
    std::int32_t currentIndex_ = 0;
    std::int32_t maxOffersCount_ = 0;
    core::Timer mainTimer_;
    core::Timer interimTimer_;
    platform::ReactiveProperty<AdOfferState> state_{AdOfferState::Available};
    platform::ReactiveProperty<platform::TimeSpan> remainingTime_{platform::TimeSpan::Zero()};
    platform::CompositeDisposable tick_;
};

}  // namespace hw::shop
