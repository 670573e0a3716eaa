#pragma once

#include <memory>
#include <string>
#include <vector>

#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/pool/OrderData.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::ui {
class ViewsHudActivityService;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::farm {

class FarmPopups;
class GameScreenHudOrchestrator;
class IInventoryService;
class LocationView;
class OrdersPoolService;

// The card views, kept under the world follower and reused: a rebuild re-rents instead of making new ones.
class HudOfferViewPools {
  public:
    explicit HudOfferViewPools(ui::WorldToUIFollower* follower) : follower_(follower) {}
    UIHudOrderView* RentHudView();
    void ReturnHudView(UIHudOrderView* view);

  private:
    ui::WorldToUIFollower* follower_;
    std::vector<platform::WeakRef<UIHudOrderView>> idle_;
    int made_ = 0;
};

// The cards of the orders on offer, rebuilt on every change of the pools: during the farm tutorial only
// its order's card, otherwise the standard orders and the special ones once they are unlocked.
class HudOffersController final : public IHudOrderViewProvider {
  public:
    using Inject = platform::Deps<OrdersPoolService, LocationView, IInventoryService, ui::WorldToUIFollower,
                                  ui::ViewsHudActivityService, GameScreenHudOrchestrator, FarmPopups,
                                  core::UIButtonManager>;
    HudOffersController(std::shared_ptr<OrdersPoolService> pool, std::shared_ptr<LocationView> location,
                        std::shared_ptr<IInventoryService> inventory,
                        std::shared_ptr<ui::WorldToUIFollower> follower,
                        std::shared_ptr<ui::ViewsHudActivityService> hudActivity,
                        std::shared_ptr<GameScreenHudOrchestrator> hud, std::shared_ptr<FarmPopups> popups,
                        std::shared_ptr<core::UIButtonManager> buttons);
    ~HudOffersController() override { Dispose(); }

    void Initialize();
    std::vector<UIHudOrderView*> GetViews() const override;
    void Dispose();

  private:
    struct Card {
        ActiveOrderData order;
        platform::WeakRef<UIHudOrderView> view;
    };

    void SyncHudToPool();
    void AddCard(const ActiveOrderData& order);
    void ReleaseCards();
    void RefreshCounts();
    void PlaceCards();

    std::shared_ptr<OrdersPoolService> pool_;
    std::shared_ptr<LocationView> location_;
    std::shared_ptr<IInventoryService> inventory_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<FarmPopups> popups_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    HudOfferViewPools viewPools_;
    std::vector<Card> activeOffers_;
    platform::CompositeDisposable disposables_;
    bool initialized_ = false;
};

}  // namespace hw::farm
