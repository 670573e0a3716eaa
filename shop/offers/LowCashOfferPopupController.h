#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/LowCashOfferPopup.h"
#include "shop/offers/LowCashOffersSettings.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class UIButtonManager;
}

namespace hw::shop {

class LowCashPurchaseStrategy;
class OfferPurchase;

// One show of the low-cash offer: its take runs the low-cash grant step and closes the popup when it
// granted; its close button tells the manager (the offer's second chance) and closes.
class LowCashOfferPopupController : public ui::PopupController<LowCashOfferPopup> {
  public:
    using Inject = platform::Deps<core::UIButtonManager, OfferPurchase, LowCashPurchaseStrategy>;
    LowCashOfferPopupController(std::shared_ptr<core::UIButtonManager> buttons,
                                std::shared_ptr<OfferPurchase> purchase,
                                std::shared_ptr<LowCashPurchaseStrategy> step);

    void Setup(const LowCashOfferData& data, std::function<void()> onClose);
    void OnClosed() override;
    void UpdateViewState(bool isAvailable);

  protected:
    void OnViewCreated() override;

  private:
    void OnConfirmClick();
    void OnCloseClick();

    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<OfferPurchase> purchase_;
    std::shared_ptr<LowCashPurchaseStrategy> step_;
    LowCashOfferData data_;
    std::function<void()> onClose_;
    platform::CompositeDisposable disposables_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
