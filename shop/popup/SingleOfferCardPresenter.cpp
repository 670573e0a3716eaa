#include "shop/popup/SingleOfferCardPresenter.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "shop/popup/SingleOfferCardView.h"
#include "shop/popup/ShopOfferSorter.h"
#include "shop/popup/SortableOffer.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

SingleOfferCardPresenter::SingleOfferCardPresenter(ShopPopupDependencies dependencies,
                                                   platform::RectTransform& parent, ShopOfferSorter& sorter,
                                                   Offer offer)
    : ShopSectionPresenter(std::move(dependencies)),
      parent_(&parent),
      offerSorter_(&sorter),
      offer_(std::move(offer)) {}

void SingleOfferCardPresenter::Initialize() {
    if (!offer_.makeCard) return;
    SingleOfferCardView& view = offer_.makeCard(*parent_);
    view_ = platform::WeakRef<SingleOfferCardView>(&view);
    view.SetUnavailableState();
    view.gameObject().SetActive(false);
    offerSorter_->AddOffer(view.sortableOffer);
    FollowAvailability();
    if (view.sortableOffer)
        view.sortableOffer->IsVisible()
            .Subscribe([this](bool visible) { UpdateVisibility(visible); })
            .AddTo(Disposables);
    if (offer_.isInitialized) {
        offer_.isInitialized()
            .Where([](bool on) { return on; })
            .First()
            .Subscribe([this](bool) { InitializeOffer(); })
            .AddTo(Disposables);
    } else {
        InitializeOffer();
    }
}

void SingleOfferCardPresenter::FollowAvailability() {
    availability_.Clear();
    SingleOfferCardView* view = view_.Get();
    if (view == nullptr || view->sortableOffer == nullptr) return;
    if (!offer_.isAvailable) {
        view->sortableOffer->SetAvailable(false);
        return;
    }
    platform::WeakRef<SortableOffer> entry(view->sortableOffer);
    offer_.isAvailable()
        .Subscribe([entry](bool available) {
            if (SortableOffer* sortable = entry.Get()) sortable->SetAvailable(available);
        })
        .AddTo(availability_);
}

void SingleOfferCardPresenter::InitializeOffer() {
    SingleOfferCardView* view = view_.Get();
    if (view == nullptr) return;
    view->SetAvailableState();
    if (view->selectButton)
        Disposables.Add(ui::ListenClick(view->selectButton, [this] { OnSelectClicked(); }));
}

void SingleOfferCardPresenter::UpdateVisibility(bool visible) {
    if (SingleOfferCardView* view = view_.Get()) view->gameObject().SetActive(visible);
    Visibility.SetValue(visible);
}

void SingleOfferCardPresenter::OnSelectClicked() {
    if (Dependencies.UIButtonManager) Dependencies.UIButtonManager->OnClick();
    if (offer_.onSelect) offer_.onSelect();
}

void SingleOfferCardPresenter::RefreshPresenter() {
    if (offer_.refreshAvailability && view_.Get()) FollowAvailability();
}

void SingleOfferCardPresenter::AddToSequence(platform::Sequence& sequence) {
    platform::WeakRef<SingleOfferCardView> view = view_;
    sequence.AppendCallback([this, view] {
        if (SingleOfferCardView* card = view.Get(); card && Visibility.Value()) card->OnShow();
    });
}

void SingleOfferCardPresenter::Dispose() {
    ShopSectionPresenter::Dispose();
    availability_.Clear();
    if (SingleOfferCardView* view = view_.Get()) {
        offerSorter_->RemoveOffer(view->sortableOffer);
        platform::GameObject::Destroy(&view->gameObject());
    }
    view_ = {};
}

}  // namespace hw::shop
