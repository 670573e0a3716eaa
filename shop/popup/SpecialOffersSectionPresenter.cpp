/*
 * Builds the special offers section from its factories and fits its height and visibility to the
 * cards shown. Initialize makes the presenters, then starts them and follows their visibility;
 * RecomputeSize turns each change into a new size. The presenters share one sorter, which the
 * factories receive by reference.
 */
#include "shop/popup/SpecialOffersSectionPresenter.h"

#include <algorithm>

#include "core/model/OfferPrioritiesApplier.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hw::shop {

SpecialOffersSectionPresenter::SpecialOffersSectionPresenter(ShopPopupDependencies dependencies,
                                                             platform::RectTransform* offersContainer,
                                                             platform::RectTransform* sectionRoot,
                                                             std::vector<OfferPresenterFactory> offers)
    : ShopSectionPresenter(std::move(dependencies)),
      offersContainer_(offersContainer),
      sectionRoot_(sectionRoot),
      factories_(std::move(offers)) {}

void SpecialOffersSectionPresenter::Initialize() {
    // Empty factories and null results are dropped here, so the later loops use the presenters
    // without a null check.
    if (offersContainer_)
        for (const OfferPresenterFactory& make : factories_)
            if (make)
                if (auto presenter = make(Dependencies, *offersContainer_, sectionRoot_, shopOfferSorter_))
                    offerPresenters_.push_back(std::move(presenter));
    for (const auto& presenter : offerPresenters_) {
        presenter->Initialize();
        presenter->IsVisible().Subscribe([this](bool) { RecomputeSize(); }).AddTo(Disposables);
    }
    // Needed even without presenters: no subscription would then fire, and the section must still
    // hide.
    RecomputeSize();
    shopOfferSorter_.ApplyConfig(core::OfferPrioritiesApplier::Config::GetDefaultShopConfig());
}

void SpecialOffersSectionPresenter::RecomputeSize() {
    const auto shown = std::count_if(offerPresenters_.begin(), offerPresenters_.end(),
                                     [](const auto& presenter) { return presenter->IsVisible().Value(); });
    const bool any = shown > 0;
    if (sectionRoot_) {
        // Two shown cards give 2 * 420 + 90 = 930; none gives 0, without the padding.
        const float height = any ? static_cast<float>(shown) * OFFER_ITEM_HEIGHT + OFFER_SECTION_PADDING : 0;
        sectionRoot_->SetSizeDelta({sectionRoot_->sizeDelta().x, height});
        sectionRoot_->gameObject().SetActive(any);
    }
    Visibility.SetValue(any);
}

void SpecialOffersSectionPresenter::RefreshPresenter() {
    for (const auto& presenter : offerPresenters_) presenter->RefreshPresenter();
    RecomputeSize();
}

void SpecialOffersSectionPresenter::AddToSequence(platform::Sequence& sequence) {
    for (const auto& presenter : offerPresenters_) {
        // Hidden cards add neither animation nor pause; three shown ones add three pauses of 0.5,
        // the last one trailing.
        if (!presenter->IsVisible().Value()) continue;
        presenter->AddToSequence(sequence);
        sequence.AppendInterval(0.5f);
    }
}

void SpecialOffersSectionPresenter::Dispose() {
    for (const auto& presenter : offerPresenters_) presenter->Dispose();
    offerPresenters_.clear();
    ShopSectionPresenter::Dispose();
}

}  // namespace hw::shop
