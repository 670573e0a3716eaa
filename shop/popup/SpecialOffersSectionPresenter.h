#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shop/popup/ShopOfferSorter.h"
#include "shop/popup/ShopSectionPresenter.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

// The shop's special offers: one card per single offer that can be taken now, each driven by its own
// offer presenter, ordered and capped by the sorter (at most five by default). The section is as tall as
// its shown cards and hides with none.
class SpecialOffersSectionPresenter final : public ShopSectionPresenter {
  public:
    static constexpr float OFFER_ITEM_HEIGHT = 420;
    static constexpr float OFFER_SECTION_PADDING = 90;

    // Makes one offer kind's presenter: its card goes under `container` and into the sorter.
    using OfferPresenterFactory = std::function<std::unique_ptr<ShopSectionPresenter>(
        const ShopPopupDependencies& dependencies, platform::RectTransform& container,
        platform::RectTransform* sectionRoot, ShopOfferSorter& sorter)>;

    // The maker of an offer presenter built from those four.
    template <class TPresenter>
    static OfferPresenterFactory Presenter() {
        return [](const ShopPopupDependencies& dependencies, platform::RectTransform& container,
                  platform::RectTransform* sectionRoot, ShopOfferSorter& sorter) {
            return std::make_unique<TPresenter>(dependencies, container, sectionRoot, sorter);
        };
    }

    SpecialOffersSectionPresenter(ShopPopupDependencies dependencies,
                                  platform::RectTransform* offersContainer,
                                  platform::RectTransform* sectionRoot,
                                  std::vector<OfferPresenterFactory> offers);

    void Initialize() override;
    void RefreshPresenter() override;
    void AddToSequence(platform::Sequence& sequence) override;
    void Dispose() override;

    ShopOfferSorter& Sorter() { return shopOfferSorter_; }

  private:
    void RecomputeSize();

    platform::RectTransform* offersContainer_;
    platform::RectTransform* sectionRoot_;
    std::vector<OfferPresenterFactory> factories_;
    std::vector<std::unique_ptr<ShopSectionPresenter>> offerPresenters_;
    ShopOfferSorter shopOfferSorter_;
};

}  // namespace hw::shop
