#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/model/OfferPrioritiesApplier.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::shop {

class SortableOffer;

// Which special-offer cards show and in what order: the available ones, highest priority first, the one
// added later first among equals, at most the configured count. Shown cards lead their container; the
// hidden ones follow. Re-sorts on every add, remove, availability change and configuration with priorities.
class ShopOfferSorter {
  public:
    ShopOfferSorter() = default;
    ShopOfferSorter(const ShopOfferSorter&) = delete;
    ShopOfferSorter& operator=(const ShopOfferSorter&) = delete;

    // A missing card, or one already added, changes nothing.
    void AddOffer(SortableOffer* offer);
    void RemoveOffer(SortableOffer* offer);
    void ApplyConfig(const core::OfferPrioritiesApplier::Config& config);
    void ForceResort() { Sort(); }
    SortableOffer* TryFindOffer(core::PromoId promoId) const;

  private:
    void Sort();

    std::vector<platform::WeakRef<SortableOffer>> offers_;
    std::map<core::PromoId, std::int32_t> cachedPriorities_;
    std::int32_t maxOffersToShow_ = 9999;
    platform::CompositeDisposable availability_;
};

}  // namespace hw::shop
