#pragma once

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

class ShopOfferView;
class ShopStarterPackView;
class TrophyRoadPremiumOfferView;

// The special offers' card templates: each makes one inactive card, a row of the section, under `parent`.
ShopOfferView& BuildUnlockOfferCard(platform::RectTransform& parent);
ShopStarterPackView& BuildStarterPackCard(platform::RectTransform& parent);
TrophyRoadPremiumOfferView& BuildTrophyRoadPremiumCard(platform::RectTransform& parent);

}  // namespace hw::shop
