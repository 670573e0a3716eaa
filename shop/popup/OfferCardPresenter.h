#pragma once

#include <vector>

#include "core/economy/StatItemData.h"
#include "platform/engine/WeakRef.h"
#include "shop/popup/ShopSectionPresenter.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

class OfferCardView;
class ShopOfferSorter;

// The offer presenters of the special offers: each owns at most one card, made under the section's
// container, registered with the sorter and shown while the sorter shows it. The presenter counts as
// visible exactly while its card is shown.
class OfferCardPresenter : public ShopSectionPresenter {
  public:
    OfferCardPresenter(ShopPopupDependencies dependencies, platform::RectTransform& container,
                       platform::RectTransform* sectionRoot, ShopOfferSorter& sorter);

    // Plays the card's entrance while it is shown.
    void AddToSequence(platform::Sequence& sequence) override;
    void Dispose() override;

  protected:
    // Takes a card made inactive under Container(): its entry joins the sorter, whose shown state then
    // switches the card and this presenter's visibility.
    void RegisterCard(OfferCardView& card);
    // Drops the card from the sorter and destroys it; the presenter is hidden.
    void RemoveCard();
    OfferCardView* Card() const { return card_.Get(); }
    void FillItems(const std::vector<core::StatItemData>& items);

    platform::RectTransform& Container() const { return container_; }
    platform::RectTransform* SectionRoot() const { return sectionRoot_; }
    ShopOfferSorter& Sorter() const { return sorter_; }

  private:
    platform::RectTransform& container_;
    platform::RectTransform* sectionRoot_;
    ShopOfferSorter& sorter_;
    platform::WeakRef<OfferCardView> card_;
    platform::CompositeDisposable cardVisibility_;
};

}  // namespace hw::shop
