/*
 * Runs one offer card from creation to disposal. Initialize makes and registers the card, then
 * starts two independent flows: availability, which drives the sorting entry, and loading, which
 * unlocks the look and the button. Availability has its own subscription holder so that it can be
 * restarted on an opening without touching the button's listener.
 */
#include "shop/popup/SingleOfferCardPresenter.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "shop/popup/SingleOfferCardView.h"
#include "shop/popup/SortableOffer.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

SingleOfferCardPresenter::SingleOfferCardPresenter(ShopPopupDependencies dependencies,
                                                   platform::RectTransform& container,
                                                   platform::RectTransform* sectionRoot,
                                                   ShopOfferSorter& sorter, Offer offer)
    : OfferCardPresenter(std::move(dependencies), container, sectionRoot, sorter), offer_(std::move(offer)) {}

SingleOfferCardView* SingleOfferCardPresenter::View() const {
    // The only cards this presenter registers are its own.
    return static_cast<SingleOfferCardView*>(Card());
}

void SingleOfferCardPresenter::Initialize() {
    if (!offer_.makeCard) return;
    SingleOfferCardView& view = offer_.makeCard(Container());
    view.SetUnavailableState();
    view.gameObject().SetActive(false);
    // FollowAvailability and InitializeOffer both find the card through View(), so it has to be
    // registered before either runs.
    RegisterCard(view);
    FollowAvailability();
    if (offer_.isInitialized) {
        // Waits for the first true and then ends; a state that toggled again would otherwise add a
        // second click listener and one click would take the offer twice.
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
    // Dropping the previous subscription first keeps repeated calls from stacking up.
    availability_.Clear();
    SingleOfferCardView* view = View();
    if (view == nullptr || view->SortableOffer == nullptr) return;
    if (!offer_.isAvailable) {
        view->SortableOffer->SetAvailable(false);
        return;
    }
    // The closure holds the entry weakly, since the card's object can be destroyed while the
    // subscription is still alive.
    platform::WeakRef<SortableOffer> entry(view->SortableOffer);
    offer_.isAvailable()
        .Subscribe([entry](bool available) {
            if (SortableOffer* sortable = entry.Get()) sortable->SetAvailable(available);
        })
        .AddTo(availability_);
}

void SingleOfferCardPresenter::InitializeOffer() {
    SingleOfferCardView* view = View();
    if (view == nullptr) return;
    view->SetAvailableState();
    if (view->Button) Disposables.Add(ui::ListenClick(view->Button, [this] { OnSelectClicked(); }));
}

void SingleOfferCardPresenter::OnSelectClicked() {
    if (Dependencies.UIButtonManager) Dependencies.UIButtonManager->OnClick();
    if (offer_.onSelect) offer_.onSelect();
}

void SingleOfferCardPresenter::RefreshPresenter() {
    if (offer_.refreshAvailability && View()) FollowAvailability();
}

void SingleOfferCardPresenter::Dispose() {
    // Stopped before the base class tears down, so no late value reaches the entry meanwhile.
    availability_.Clear();
    OfferCardPresenter::Dispose();
}

}  // namespace hw::shop
