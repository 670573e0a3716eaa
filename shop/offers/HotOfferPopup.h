#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/offers/SingleOfferPopup.h"

namespace hw::core {
class HardCurrencyController;
}
namespace hw::platform {
class Text;
}

namespace hw::shop {

class HotOfferController;
class OwnedOfferTakes;

// The hot offer's popup: taken by its button, or, when a scripted event opens it with a price, paid with
// hard currency. The event hears once whether the offer was taken.
class HotOfferPopup final : public SingleOfferPopup {
  public:
    // Authored.
    platform::Button* payHardCurrencyButton = nullptr;
    platform::Text* hardCurrencyPriceLabel = nullptr;  // may be absent

    using Inject = platform::Deps<core::UIButtonManager, HotOfferController, OwnedOfferTakes,
                                  core::HardCurrencyController>;
    void Construct(std::shared_ptr<core::UIButtonManager> buttons,
                   std::shared_ptr<HotOfferController> controller, std::shared_ptr<OwnedOfferTakes> takes,
                   std::shared_ptr<core::HardCurrencyController> hardCurrency);

    // Called by the event right after showing the popup; the popup shows the mode of this call.
    void Init(std::function<void(bool)> onCloseCallback, bool useHardCurrency,
              std::int32_t hardCurrencyPrice);
    void PayHardCurrencyButtonOnClick();

  protected:
    void Awake() override;
    void TakeOffer(std::function<void(bool)> done) override;
    void OnClosePressed() override { Report(false); }

  private:
    void ApplyMode();
    void SuccessPurchase();
    void Report(bool purchased);

    std::shared_ptr<HotOfferController> controller_;
    std::shared_ptr<OwnedOfferTakes> takes_;
    std::shared_ptr<core::HardCurrencyController> hardCurrency_;
    std::function<void(bool)> onCloseCallback_;
    bool useHardCurrency_ = false;
    std::int32_t hardCurrencyPrice_ = 0;
};

}  // namespace hw::shop
