#pragma once

#include <vector>

#include "core/model/PromoId.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The offer priority tables. The remote table ("hud_left_offer_priorities") is not read by anything yet,
// so only the built-in ones exist.
struct OfferPrioritiesApplier {
    struct Priority {
        PromoId id = PromoId::None;
        int priority = 0;
    };
    struct Config {
        int maxOffers = 0;
        std::vector<Priority> priorities;

        // The HUD offer column's table: at most five named offers at once.
        static Config GetDefaultHudConfig();
        // The shop's special offers: at most five cards at once.
        static Config GetDefaultShopConfig();
    };
};
HW_JSON_RECORD(OfferPrioritiesApplier::Priority, id, priority)
HW_JSON_RECORD(OfferPrioritiesApplier::Config, maxOffers, priorities)

}  // namespace hw::core
