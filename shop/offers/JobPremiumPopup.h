#pragma once

#include "shop/offers/OwnedOfferPopup.h"
#include "work/WorkJobOfferController.h"

namespace hw::shop {

// The job center's own popup: what the offer gives, taken at once by its button.
class JobPremiumPopup final
    : public OwnedOfferPopup<work::WorkJobOfferController, core::PromoId::PremiumJob> {};

}  // namespace hw::shop
