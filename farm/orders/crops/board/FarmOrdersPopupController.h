#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "farm/orders/crops/board/FarmOrdersPopup.h"
#include "farm/orders/crops/pool/OrderData.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::services {
class AnalyticsController;
class RewardVideoController;
}  // namespace hw::services

namespace hw::farm {

class FarmOrderQuickPlantHintService;
class FarmTutorialOrdersUiGate;
class IInventoryService;
class OrdersPickupService;
class OrdersPoolResetTimer;
class OrdersPoolService;
class SpecialOrdersPoolResetTimer;

// Drives one show of popup 807: a slot an order on offer, standard ones first, special ones locked until
// a rewarded video; Send delivers every ready order at once and starts the truck. With nothing on offer the
// board shows the sooner of the pools' cooldowns.
class FarmOrdersPopupController : public ui::PopupController<FarmOrdersPopup> {
  public:
    static constexpr const char* SpecialUnlockPlacement = "farm_orders_special_unlock";

    using Inject = platform::Deps<IInventoryService, OrdersPickupService, OrdersPoolService,
                                  OrdersPoolResetTimer, SpecialOrdersPoolResetTimer, core::UIButtonManager,
                                  services::RewardVideoController, FarmTutorialOrdersUiGate,
                                  services::AnalyticsController, FarmOrderQuickPlantHintService>;
    FarmOrdersPopupController(std::shared_ptr<IInventoryService> inventory,
                              std::shared_ptr<OrdersPickupService> pickup,
                              std::shared_ptr<OrdersPoolService> pool,
                              std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
                              std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown,
                              std::shared_ptr<core::UIButtonManager> buttons,
                              std::shared_ptr<services::RewardVideoController> videos,
                              std::shared_ptr<FarmTutorialOrdersUiGate> gate,
                              std::shared_ptr<services::AnalyticsController> analytics,
                              std::shared_ptr<FarmOrderQuickPlantHintService> quickPlantHint);
    ~FarmOrdersPopupController() override;

    void OnOpened() override;
    void OnClosed() override;
    void Send();
    // The orders Send would deliver now, in board order.
    std::vector<ActiveOrderData> ReadyBatch() const;

  private:
    void ClearAllSlots();
    void AddStandardSlot(const ActiveOrderData& order);
    void RemoveStandardSlot(const ActiveOrderData& order);
    void SyncSpecialSlots();
    void SetupSlot(OrderSlotView& slot, const ActiveOrderData& order, bool isReady);
    // A slot of an order not seen before moves in, after the new slots before it; the order is then seen.
    void EnterIfUnseen(OrderSlotView& slot, const ActiveOrderData& order);
    void UpdateBoardState();
    void RefreshCooldownText();
    void UnlockSpecial();
    void OnSlotTapped(const ActiveOrderData& order);
    OrderSlotView* TakeStandardSlot();

    std::shared_ptr<IInventoryService> inventory_;
    std::shared_ptr<OrdersPickupService> pickup_;
    std::shared_ptr<OrdersPoolService> pool_;
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown_;
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<services::RewardVideoController> videos_;
    std::shared_ptr<FarmTutorialOrdersUiGate> gate_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<FarmOrderQuickPlantHintService> quickPlantHint_;

    std::vector<OrderSlotView*> orderSlots_;
    std::vector<SpecialOrderSlotView*> specialOrderSlots_;
    std::map<std::string, OrderSlotView*> orderSlotsByGuid_;
    platform::CompositeDisposable disposables_;
    OrderSlotEntrances spawnAnimationSequence_;
    platform::Disposable timerDisposable_;
    bool sendAllowed_ = true;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hw::farm
