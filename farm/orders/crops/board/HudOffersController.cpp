/*
 * Keeps the farm's floating order cards in step with the pools by releasing the whole set and
 * building it again, so a change needs no comparing. Pool signals lead to SyncHudToPool, which
 * empties activeOffers_, picks the orders to show and passes them to AddCard. A change in the barn
 * takes a shorter way, RefreshCounts, which rewrites the numbers on the standing cards. The order
 * of activeOffers_ decides which world point a card gets. Views are held weakly, so code that
 * touches one first checks that it still exists.
 */
#include "farm/orders/crops/board/HudOffersController.h"

#include "core/feedback/UIButtonManager.h"
#include "farm/fields/FarmPopups.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/barn/IInventoryService.h"
#include "farm/orders/crops/FarmHudFollowers.h"
#include "farm/orders/crops/board/FarmOrdersPopupController.h"
#include "farm/orders/crops/board/OrdersViewsBuilder.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

// Returns null when there is no follower or no root to build under, so callers must check. made_
// goes into the name of a new view: OrderCard0, then OrderCard1.
UIHudOrderView* HudOfferViewPools::RentHudView() {
    // The first made first, so the first card is always the same view.
    while (!idle_.empty()) {
        // The entry leaves the list before its view is checked, so one destroyed while idle is
        // dropped and the loop moves on.
        UIHudOrderView* view = idle_.front().Get();
        idle_.erase(idle_.begin());
        if (view) return view;
    }
    if (!follower_ || !follower_->viewRoot) return nullptr;
    return &BuildHudOrderView(*follower_->viewRoot, made_++);
}

void HudOfferViewPools::ReturnHudView(UIHudOrderView* view) {
    if (view) idle_.emplace_back(view);
}

// viewPools_ takes its pointer from the member, as the parameter has been moved from by then;
// follower_ must stay declared before viewPools_.
HudOffersController::HudOffersController(
    std::shared_ptr<OrdersPoolService> pool, std::shared_ptr<LocationView> location,
    std::shared_ptr<IInventoryService> inventory, std::shared_ptr<ui::WorldToUIFollower> follower,
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity, std::shared_ptr<GameScreenHudOrchestrator> hud,
    std::shared_ptr<FarmPopups> popups, std::shared_ptr<core::UIButtonManager> buttons)
    : pool_(std::move(pool)),
      location_(std::move(location)),
      inventory_(std::move(inventory)),
      follower_(std::move(follower)),
      hudActivity_(std::move(hudActivity)),
      hud_(std::move(hud)),
      popups_(std::move(popups)),
      buttons_(std::move(buttons)),
      viewPools_(follower_.get()) {}

void HudOffersController::Initialize() {
    if (initialized_ || !pool_) return;
    initialized_ = true;
    // Generic because the signals carry different payloads; the payload is ignored and the pool
    // read afresh. The raw `this` holds because Dispose, which the destructor also calls, ends the
    // subscriptions.
    auto sync = [this](const auto&) { SyncHudToPool(); };
    for (const ActiveOrdersCollection* list : {&pool_->ActiveOrders(), &pool_->ActiveSpecialOrders()}) {
        list->ObserveAdd().Subscribe(sync).AddTo(disposables_);
        list->ObserveRemove().Subscribe(sync).AddTo(disposables_);
        list->ObserveReset().Subscribe(sync).AddTo(disposables_);
    }
    pool_->IsSpecialUnlocked().Subscribe(sync).AddTo(disposables_);
    pool_->IsSpecialCompleted().Subscribe(sync).AddTo(disposables_);
    if (inventory_)
        inventory_->OnInventoryChanged()
            .Subscribe([this](platform::Unit) { RefreshCounts(); })
            .AddTo(disposables_);
    // Orders already in the pool get their cards here, without waiting for a change.
    SyncHudToPool();
}

std::vector<UIHudOrderView*> HudOffersController::GetViews() const {
    std::vector<UIHudOrderView*> views;
    for (const Card& card : activeOffers_)
        if (UIHudOrderView* view = card.view.Get()) views.push_back(view);
    return views;
}

void HudOffersController::SyncHudToPool() {
    ReleaseCards();
    if (!pool_) return;
    // If the tutorial's order is not among the active ones, no card is shown.
    if (auto tutorialOrder = pool_->TutorialOrder()) {
        for (const ActiveOrderData& order : pool_->ActiveOrders().Items())
            if (order.Guid() == tutorialOrder->Guid) AddCard(order);
        return;
    }
    for (const ActiveOrderData& order : pool_->ActiveOrders().Items()) AddCard(order);
    if (!pool_->IsSpecialCompleted().Value() && pool_->IsSpecialUnlocked().Value())
        for (const ActiveOrderData& order : pool_->ActiveSpecialOrders().Items()) AddCard(order);
}

void HudOffersController::AddCard(const ActiveOrderData& order) {
    for (const Card& card : activeOffers_)
        if (card.order.Guid() == order.Guid()) return;
    UIHudOrderView* view = viewPools_.RentHudView();
    if (!view || !order.OrderData()) return;
    // Counts places filled, not crops: a crop without a config takes no place. With an unknown
    // crop first and a known one second, the known one lands in items[0] and items[1] is hidden
    // below.
    std::size_t item = 0;
    for (const GrowObjectOrderData& crop : order.OrderData()->GrowObjectsData) {
        const GrowObjectConfig* config = GrowObjectConfigsRegistry::Instance().Get(crop.growObjectType);
        if (!config || item >= view->items.size()) continue;
        view->items[item]->Initialize(config->IconSprite);
        view->items[item++]->gameObject().SetActive(true);
    }
    for (; item < view->items.size(); ++item) view->items[item]->gameObject().SetActive(false);
    if (view->OpenOrdersButton)
        view->OpenOrdersButton->onClick().AddListener([this] {
            if (buttons_) buttons_->OnClick();
            if (popups_) popups_->Show<FarmOrdersPopupController>(ui::PopupId::FarmOrders, nullptr);
        });
    // Recorded before the two calls below, as both walk activeOffers_ and would miss this card
    // otherwise.
    activeOffers_.push_back({order, platform::WeakRef<UIHudOrderView>(view)});
    RefreshCounts();
    PlaceCards();
    if (hudActivity_) hudActivity_->AddView(view);
    if (hud_) hud_->RegisterFarmHudExtension(view);
    view->Show(true);
}

// Skips the same crops as AddCard, so a number lands beside its own picture. Without an inventory
// the stock counts as 0.
void HudOffersController::RefreshCounts() {
    for (const Card& card : activeOffers_) {
        UIHudOrderView* view = card.view.Get();
        if (!view || !card.order.OrderData()) continue;
        std::size_t item = 0;
        for (const GrowObjectOrderData& crop : card.order.OrderData()->GrowObjectsData) {
            if (!GrowObjectConfigsRegistry::Instance().Get(crop.growObjectType) || item >= view->items.size())
                continue;
            const std::int32_t have = inventory_ ? inventory_->GetItemCount(crop.growObjectType) : 0;
            view->items[item++]->RefreshCount(have, card.order.GetModifiedRequirement(crop.count));
        }
    }
}

void HudOffersController::PlaceCards() {
    platform::Transform* points = location_ ? location_->HudOfferWorldPointsContainer : nullptr;
    if (!points || points->childCount() == 0) return;
    for (std::size_t i = 0; i < activeOffers_.size(); ++i) {
        UIHudOrderView* view = activeOffers_[i].view.Get();
        if (!view) continue;
        // Cards beyond the last point share it: three cards on two points get indices 0, 1 and 1.
        const int index = std::min(static_cast<int>(i), points->childCount() - 1);
        // Adding a card places the earlier ones again, so a card may already be followed and is
        // taken out first.
        if (follower_) follower_->RemoveFollowObject(*view);
        view->SetFollowPoint(points->GetChild(index));
        if (follower_) follower_->AddFollowObject(*view, false);
    }
}

void HudOffersController::ReleaseCards() {
    for (Card& card : activeOffers_) {
        UIHudOrderView* view = card.view.Get();
        if (!view) continue;
        // The view will be reused; a listener left on it would open the board once more per tap.
        if (view->OpenOrdersButton) view->OpenOrdersButton->onClick().RemoveAllListeners();
        FarmHudFollowers{follower_.get(), hudActivity_.get(), hud_.get()}.Hide(*view);
        viewPools_.ReturnHudView(view);
    }
    activeOffers_.clear();
}

void HudOffersController::Dispose() {
    // Subscriptions end first, so no pool signal can build cards again after the release.
    disposables_.Dispose();
    if (!initialized_) return;
    initialized_ = false;
    ReleaseCards();
}

}  // namespace hw::farm
