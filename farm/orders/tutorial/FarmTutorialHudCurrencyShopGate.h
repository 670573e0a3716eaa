#pragma once

#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "platform/runtime/Observables.h"

namespace hw::farm {

// While the farm tutorial runs (phases 1 to 9) the HUD's currency buttons do not open the shop. Every
// instance answers from the saved phase, so the house's and the farm's agree.
class FarmTutorialHudCurrencyShopGate final : public core::IFarmTutorialHudCurrencyShopGate {
  public:
    bool IsShopOpeningBlocked() const override;
    // A new stream per read: the answer now, then after every phase change, equal answers dropped.
    platform::Observable<bool> ShopBlockedObservable() const override;
};

}  // namespace hw::farm
