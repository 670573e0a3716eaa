/*
 * Builds a card for each energy pack and runs one take at a time. Initialize creates the cards and
 * ties their taps to the pack's index; OnPurchaseClicked sets isPurchasing_, plays the punch, runs
 * the grant step and then applies the pack's items. RefreshStates draws isPurchasing_ on the
 * cards, so the flag has to change before it is called. The delayed steps hold weak references, as
 * the presenter or a card can go before they run.
 */
#include "shop/popup/EnergySectionPresenter.h"

#include "core/economy/StatItemsApplier.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "shop/grants/EmptyPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/popup/EnergyOfferView.h"
#include "shop/popup/ShopCards.h"

namespace hw::shop {

EnergySectionPresenter::EnergySectionPresenter(ShopPopupDependencies dependencies,
                                               platform::RectTransform* parent,
                                               std::vector<EnergyOfferPurchaseData> offerDataList)
    : ShopSectionPresenter(std::move(dependencies)),
      parent_(parent),
      offerDataList_(std::move(offerDataList)) {}

void EnergySectionPresenter::Initialize() {
    if (parent_ == nullptr) return;
    for (const EnergyOfferPurchaseData& data : offerDataList_) {
        EnergyOfferView& view = BuildEnergyOfferCard(*parent_);
        view.SetState(EnergyOfferView::ViewState::Normal);
        view.Initialize(data.Sprite, data.Count, data.Bonus);
        // The index is captured, not the wrapper's address, because later push_backs can move the
        // vector's elements. Taken before the push, it is 0 for the first card.
        const std::size_t index = activeEnergyOfferWrappers_.size();
        activeEnergyOfferWrappers_.push_back({&view, data});
        view.PurchaseClicked()
            .Subscribe([this, index](platform::Unit) { OnPurchaseClicked(index); })
            .AddTo(Disposables);
    }
    RefreshStates();
}

void EnergySectionPresenter::RefreshPresenter() {
    ShopSectionPresenter::RefreshPresenter();
    RefreshStates();
}

void EnergySectionPresenter::RefreshStates() {
    for (const EnergyOfferWrapper& wrapper : activeEnergyOfferWrappers_)
        if (wrapper.view)
            wrapper.view->SetState(isPurchasing_ ? EnergyOfferView::ViewState::Waiting
                                                 : EnergyOfferView::ViewState::Normal);
}

void EnergySectionPresenter::OnPurchaseClicked(std::size_t index) {
    // A second tap is dropped here until granted clears the flag.
    if (isPurchasing_ || index >= activeEnergyOfferWrappers_.size()) return;
    isPurchasing_ = true;
    RefreshStates();
    EnergyOfferWrapper& wrapper = activeEnergyOfferWrappers_[index];
    platform::WeakRef<EnergyOfferView> view(wrapper.view);
    std::weak_ptr<bool> alive = alive_;
    auto take = [this, alive, view, index] {
        if (alive.expired()) return;
        // The tapped card leaves its waiting look while the take still runs; a tap on it now gets
        // past the view and is stopped by isPurchasing_.
        if (EnergyOfferView* clicked = view.Get()) clicked->SetState(EnergyOfferView::ViewState::Normal);
        auto granted = [this, alive, view, index](bool success) {
            if (alive.expired()) return;
            // Cleared on failure as well, or the cards would go on waiting.
            isPurchasing_ = false;
            // After Dispose the list is empty, so the index test fails and nothing is read past
            // its end.
            if (success && Dependencies.StatItemsApplier && index < activeEnergyOfferWrappers_.size()) {
                EnergyOfferView* clicked = view.Get();
                const platform::Vector3 from =
                    clicked ? clicked->transform().position() : platform::Vector3{};
                for (const core::StatItemData& item : activeEnergyOfferWrappers_[index].data.Items)
                    Dependencies.StatItemsApplier->ApplyShopItemData(kPlacement, item, from);
            }
            RefreshStates();
        };
        if (!Dependencies.OfferPurchase) {
            // Goes through the same callback, so the cards are released and nothing is granted.
            granted(false);
            return;
        }
        Dependencies.OfferPurchase->Take(Dependencies.EmptyPurchaseStrategy, "", granted);
    };
    if (wrapper.view && wrapper.view->root) {
        // Ended or killed (the popup's hide stops its tweens), the punch lets the take go on.
        auto punch =
            platform::TransformTweens::PunchScale(*wrapper.view->root, {0.25f, 0.25f, 0.25f}, 0.2f, 10, 1);
        punch->OnKill(take);
        return;
    }
    take();
}

void EnergySectionPresenter::AddToSequence(platform::Sequence& sequence) {
    for (const EnergyOfferWrapper& wrapper : activeEnergyOfferWrappers_) {
        platform::WeakRef<EnergyOfferView> ref(wrapper.view);
        sequence.AppendCallback([ref] {
            if (EnergyOfferView* view = ref.Get()) view->OnShow();
        });
        // Cards start 0.1 seconds apart: the third one 0.2 seconds after the first.
        sequence.AppendInterval(0.1f);
    }
}

void EnergySectionPresenter::Dispose() {
    ShopSectionPresenter::Dispose();
    activeEnergyOfferWrappers_.clear();
}

}  // namespace hw::shop
