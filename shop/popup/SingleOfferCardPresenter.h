#pragma once

#include <functional>

#include "core/model/PromoId.h"
#include "platform/runtime/Observable.h"
#include "shop/popup/OfferCardPresenter.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

class SingleOfferCardView;
class ShopOfferSorter;

// The card of one single offer among the special offers: made hidden in its unavailable look and handed
// to the sorter, which shows it while the offer is available. Once the offer's state has loaded the card
// takes its available look and its button its take. Closing the shop takes the card out of the sorter.
class SingleOfferCardPresenter : public OfferCardPresenter {
  public:
    struct Offer {
        std::function<SingleOfferCardView&(platform::RectTransform& parent)> makeCard;
        // Whether the sorter may show the card; re-read on every opening when `refreshAvailability`.
        std::function<platform::Observable<bool>()> isAvailable;
        // Empty: the look and the button are set up at once.
        std::function<platform::Observable<bool>()> isInitialized;
        std::function<void()> onSelect;
        bool refreshAvailability = false;
    };

    SingleOfferCardPresenter(ShopPopupDependencies dependencies, platform::RectTransform& container,
                             platform::RectTransform* sectionRoot, ShopOfferSorter& sorter, Offer offer);

    void Initialize() override;
    void RefreshPresenter() override;
    void Dispose() override;

  protected:
    // Click feedback, then the offer's take.
    void OnSelectClicked();

  private:
    SingleOfferCardView* View() const;
    void InitializeOffer();
    void FollowAvailability();

    Offer offer_;
    platform::CompositeDisposable availability_;
};

}  // namespace hw::shop
