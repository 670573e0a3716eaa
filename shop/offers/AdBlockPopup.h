#pragma once

#include "services/ads/AdBlockerController.h"
#include "shop/offers/OwnedOfferPopup.h"

namespace hw::shop {

// The no-ads popup: no more interstitials (and the banner with them) once taken.
class AdBlockPopup final : public OwnedOfferPopup<services::AdBlockerController, core::PromoId::NoAds> {};

}  // namespace hw::shop
