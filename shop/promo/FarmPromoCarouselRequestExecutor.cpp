/*
 * Wires the scenario's requests back to its own TryExecuteScenario, then starts it; without a
 * scenario nothing happens.
 */
#include "shop/promo/FarmPromoCarouselRequestExecutor.h"

#include "shop/promo/PromoCarouselScenario.h"

namespace hw::shop {

void FarmPromoCarouselRequestExecutor::Initialize() {
    if (!scenario_) return;
    // A raw pointer, so the callback does not own the scenario whose stream it listens to.
    PromoCarouselScenario* scenario = scenario_.get();
    scenario_->RequestStream()
        .Subscribe([scenario](const PopupRequest&) { scenario->TryExecuteScenario(); })
        .AddTo(subscriptions_);
    scenario_->Initialize();
}

}  // namespace hw::shop
