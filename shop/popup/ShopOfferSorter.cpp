/*
 * Orders special-offer cards and decides which are visible. Cards are held by weak reference, so
 * the sorter does not keep them alive and drops dead ones at the next sort. Configured priorities
 * are remembered by promo id, so the configuration may come before or after the card it names.
 */
#include "shop/popup/ShopOfferSorter.h"

#include <algorithm>

#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shop/popup/SortableOffer.h"

namespace hw::shop {

// Called from AddOffer, so the time compared in Sort is that of adding, not of construction.
void SortableOffer::Initialize() {
    creationTime_ = core::TimeProviderRegistry::Provider()->UtcNow();
}

void ShopOfferSorter::AddOffer(SortableOffer* offer) {
    if (offer == nullptr) return;
    for (const auto& known : offers_)
        if (known.Get() == offer) return;
    if (auto it = cachedPriorities_.find(offer->PromoId()); it != cachedPriorities_.end())
        offer->SetPriority(it->second);
    offer->Initialize();
    offers_.emplace_back(offer);
    platform::WeakRef<SortableOffer> ref(offer);
    // The handler uses `this`, so the subscriptions are kept in availability_, which belongs to
    // the sorter.
    offer->IsAvailable()
        .Subscribe([this, ref](bool) {
            if (ref.Get()) Sort();
        })
        .AddTo(availability_);
    Sort();
}

void ShopOfferSorter::RemoveOffer(SortableOffer* offer) {
    // A dead reference also yields null and would match a null offer, hence the null check after
    // the search.
    auto it =
        std::find_if(offers_.begin(), offers_.end(), [offer](const auto& ref) { return ref.Get() == offer; });
    if (offer == nullptr || it == offers_.end()) return;
    offers_.erase(it);
    Sort();
}

void ShopOfferSorter::ApplyConfig(const core::OfferPrioritiesApplier::Config& config) {
    // Stored even without priorities, but then applied at the next sort. Cards that a new list
    // does not name keep the priority they have.
    maxOffersToShow_ = config.maxOffers;
    if (config.priorities.empty()) return;
    cachedPriorities_.clear();
    for (const core::OfferPrioritiesApplier::Priority& pair : config.priorities) {
        cachedPriorities_[pair.id] = pair.priority;
        if (SortableOffer* offer = TryFindOffer(pair.id)) offer->SetPriority(pair.priority);
    }
    Sort();
}

SortableOffer* ShopOfferSorter::TryFindOffer(core::PromoId promoId) const {
    for (const auto& ref : offers_)
        if (SortableOffer* offer = ref.Get(); offer && offer->PromoId() == promoId) return offer;
    return nullptr;
}

void ShopOfferSorter::Sort() {
    // After this no reference is null, so the loop below uses them unchecked.
    std::erase_if(offers_, [](const auto& ref) { return ref.Get() == nullptr; });
    // Walked from the last added, so that of two cards alike the later one comes first.
    std::vector<SortableOffer*> available;
    for (auto it = offers_.rbegin(); it != offers_.rend(); ++it) {
        SortableOffer* offer = it->Get();
        if (offer->IsAvailable().Value()) {
            available.push_back(offer);
        } else {
            offer->SetVisible(false);
        }
    }
    // Cards A, B and C added in turn with priorities 5, 9 and 5 come out as B, C, A; with a limit
    // of 2, A is hidden.
    std::stable_sort(available.begin(), available.end(), [](const SortableOffer* a, const SortableOffer* b) {
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        return a->CreationTime() > b->CreationTime();
    });
    // Indices are given in rising order, so each card lands behind those already placed.
    for (std::size_t i = 0; i < available.size(); ++i) {
        available[i]->transform().SetSiblingIndex(static_cast<int>(i));
        available[i]->SetVisible(static_cast<std::int32_t>(i) < maxOffersToShow_);
    }
}

}  // namespace hw::shop
