#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "shop/offers/SingleOfferPopup.h"

namespace hw::work {
class DoubleRentController;
}

namespace hw::shop {

class OwnedOfferTakes;

// The double-rent popup: the offer to take, or its owned look once double rent is owned.
class DoubleRentPopup final : public SingleOfferPopup {
  public:
    using Inject = platform::Deps<core::UIButtonManager, OwnedOfferTakes>;
    void Construct(std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<OwnedOfferTakes> takes);

    // Available while double rent is not owned.
    void UpdateViewState(bool isAvailable) override;

  protected:
    void TakeOffer(std::function<void(bool)> done) override;

  private:
    std::shared_ptr<OwnedOfferTakes> takes_;
};

}  // namespace hw::shop
