#pragma once

#include <memory>

#include "core/model/PromoId.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/OwnedOfferTakes.h"
#include "shop/offers/SingleOfferPopup.h"

namespace hw::shop {

// The popup of an offer owned once taken, taken at once by its button; the available look shows once
// the offer's controller has loaded its owned state.
template <class Controller, core::PromoId Offer>
class OwnedOfferPopup : public SingleOfferPopup {
  public:
    using Inject = platform::Deps<core::UIButtonManager, Controller, OwnedOfferTakes>;
    void Construct(std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<Controller> controller,
                   std::shared_ptr<OwnedOfferTakes> takes) {
        SetButtonManager(std::move(buttons));
        takes_ = std::move(takes);
        subscriptions_.Clear();
        UpdateViewState(false);
        if (controller) ShowAvailableOnceInitialized(controller->IsInitialized());
    }

  protected:
    void TakeOffer(std::function<void(bool)> done) override { TakeOwnedOffer(takes_, Offer, done); }

  private:
    std::shared_ptr<OwnedOfferTakes> takes_;
};

}  // namespace hw::shop
