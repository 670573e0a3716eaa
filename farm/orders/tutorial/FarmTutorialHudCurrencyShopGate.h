#pragma once

#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "platform/runtime/Observables.h"

namespace hw::farm {

// Without a farm tutorial running the HUD's currency buttons may always open the shop.
class FarmTutorialHudCurrencyShopGate final : public core::IFarmTutorialHudCurrencyShopGate {
  public:
    bool IsShopOpeningBlocked() const override { return false; }
    platform::Observable<bool> ShopBlockedObservable() const override {
        return platform::Observables::Return(false);
    }
};

}  // namespace hw::farm
