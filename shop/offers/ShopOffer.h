#pragma once

#include <concepts>

#include "platform/runtime/ReactiveProperty.h"

namespace hw::shop {

// An offer that may be shown now, in the shop and on the HUD: what the offer controllers (no-ads, double
// rent, the job center, the premium road, the hot offer) have in common, whichever folder they live in.
template <class T>
concept ShopOffer = requires(const T& offer) {
    { offer.CanBeShown() } -> std::convertible_to<platform::ReadOnlyReactiveProperty<bool>>;
};

}  // namespace hw::shop
