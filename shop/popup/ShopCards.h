#pragma once

#include <string>

namespace hw::platform {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

class EnergyOfferView;
class RvOfferView;
class ShopButtonItemView;

// The shop's card templates: each makes one card under `parent` (the section's container lays it out).
// `prefix` goes before the card's count ("$5000").

// A pack of money, tickets or hard currency: its take button reads "Take".
ShopButtonItemView& BuildShopPackCard(platform::RectTransform& parent, const std::string& prefix);
// A section's free reward: "Free", or its countdown while it waits.
ShopButtonItemView& BuildShopFreeCard(platform::RectTransform& parent, const std::string& prefix);
EnergyOfferView& BuildEnergyOfferCard(platform::RectTransform& parent);
RvOfferView& BuildRvOfferCard(platform::RectTransform& parent);
// A row that lines its rewards up in its middle at their own sizes, `spacing` apart.
platform::HorizontalLayoutGroup& AddRewardRow(platform::RectTransform& node, float spacing);

}  // namespace hw::shop
