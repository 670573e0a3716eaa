#pragma once

#include <memory>

#include "core/model/GrowObjectType.h"
#include "farm/fields/barn/StoragePopup.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class MoneyController;
}
namespace hw::services {
class AnalyticsController;
}

namespace hw::farm {

class InventoryService;

// Drives one show of popup 805: a row per crop in the barn; a row's sale sells 1 up to all of that crop
// for its price each.
class StoragePopupController : public ui::PopupController<StoragePopup> {
  public:
    static constexpr const char* kPlacement = "farm_sell";

    using Inject = platform::Deps<InventoryService, core::MoneyController, services::AnalyticsController>;
    StoragePopupController(std::shared_ptr<InventoryService> barn,
                           std::shared_ptr<core::MoneyController> money,
                           std::shared_ptr<services::AnalyticsController> analytics);
    ~StoragePopupController() override;

    bool TryGetItemView(core::GrowObjectType type, StorageItemView*& view) const;
    // The tutorial's sale: only the sell button takes taps while on; the other buttons come back as they
    // were when off.
    void SetSellMiniPopupTutorialSellOnlyLock(bool locked);

    void OpenSale(core::GrowObjectType type);
    void ChangeQuantity(std::int32_t delta);
    // Sells the chosen number (never more than the barn holds) and pays for it.
    void Sell();
    void CloseSale();
    std::int32_t Quantity() const { return quantity_; }

  protected:
    void OnViewCreated() override;

  private:
    void Refresh();
    void RefreshSale();

    std::shared_ptr<InventoryService> barn_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    platform::CompositeDisposable subscriptions_;
    core::GrowObjectType selling_ = core::GrowObjectType::None;
    std::int32_t quantity_ = 1;
    bool sellOnly_ = false;
    bool minusWas_ = true, plusWas_ = true, closeWas_ = true;
};

}  // namespace hw::farm
