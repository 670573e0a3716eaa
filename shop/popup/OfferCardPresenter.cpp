/*
 * Keeps one offer card in step with the sorter. RegisterCard subscribes to the card's sortable
 * entry and hands it to the sorter; a visibility change then sets both the card's active flag and
 * the presenter's Visibility. RemoveCard undoes this, and runs before a new card is taken and in
 * Dispose.
 */
#include "shop/popup/OfferCardPresenter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/popup/OfferCardView.h"
#include "shop/popup/ShopOfferItemView.h"
#include "shop/popup/ShopOfferSorter.h"
#include "shop/popup/SortableOffer.h"

namespace hw::shop {

namespace {

constexpr platform::Vector2 kItemCellSize{120, 130};

}  // namespace

OfferCardPresenter::OfferCardPresenter(ShopPopupDependencies dependencies, platform::RectTransform& container,
                                       platform::RectTransform* sectionRoot, ShopOfferSorter& sorter)
    : ShopSectionPresenter(std::move(dependencies)),
      container_(container),
      sectionRoot_(sectionRoot),
      sorter_(sorter) {
    Visibility.SetValue(false);
}

void OfferCardPresenter::RegisterCard(OfferCardView& card) {
    RemoveCard();
    card_ = platform::WeakRef<OfferCardView>(card);
    // A card without an entry is held but not given to the sorter, so nothing here shows it.
    if (card.SortableOffer == nullptr) return;
    platform::WeakRef<OfferCardView> ref(card);
    // Subscribed before AddOffer, so a change the sorter makes while adding is not missed.
    card.SortableOffer->IsVisible()
        .Subscribe([this, ref](bool visible) {
            OfferCardView* live = ref.Get();
            if (live) live->gameObject().SetActive(visible);
            Visibility.SetValue(live != nullptr && visible);
        })
        .AddTo(cardVisibility_);
    sorter_.AddOffer(card.SortableOffer);
}

void OfferCardPresenter::RemoveCard() {
    Visibility.SetValue(false);
    // The subscription goes before the sorter is told, so a change made on removal can't switch
    // the dying card or Visibility back on.
    cardVisibility_.Clear();
    OfferCardView* card = card_.Get();
    card_ = {};
    if (card == nullptr) return;
    sorter_.RemoveOffer(card->SortableOffer);
    platform::GameObject& object = card->gameObject();
    // Off and detached first, so the container is rid of the card whenever the destroy takes
    // effect.
    object.SetActive(false);
    object.transform().SetParent(nullptr);
    platform::GameObject::Destroy(&object);
}

void OfferCardPresenter::FillItems(const std::vector<core::StatItemData>& items) {
    OfferCardView* card = Card();
    if (card == nullptr || card->ItemsContainer == nullptr) return;
    FillOfferItemCells(*card->ItemsContainer, items, kItemCellSize, Dependencies.ToolTip,
                       Dependencies.UIButtonManager.get());
}

void OfferCardPresenter::AddToSequence(platform::Sequence& sequence) {
    // Copies the reference held now; a card registered later isn't played by this sequence.
    platform::WeakRef<OfferCardView> ref = card_;
    // A card is active exactly while it is shown.
    sequence.AppendCallback([ref] {
        if (OfferCardView* card = ref.Get(); card && card->gameObject().activeSelf()) card->OnShow();
    });
}

void OfferCardPresenter::Dispose() {
    RemoveCard();
    ShopSectionPresenter::Dispose();
}

}  // namespace hw::shop
