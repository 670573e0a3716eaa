#pragma once

#include "platform/runtime/Observable.h"

namespace hw::core {

// While the first-visit farm tutorial runs, the HUD currency widgets must not open the shop.
class IFarmTutorialHudCurrencyShopGate {
  public:
    virtual ~IFarmTutorialHudCurrencyShopGate() = default;
    virtual bool IsShopOpeningBlocked() const = 0;
    // The blocked state at once, then again on every change.
    virtual platform::Observable<bool> ShopBlockedObservable() const = 0;
};

}  // namespace hw::core
