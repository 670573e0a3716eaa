#pragma once

#include <vector>

#include "shop/popup/OfferCardView.h"

namespace hw::platform {
class GameObject;
class Image;
}  // namespace hw::platform

namespace hw::shop {

// The card of one single offer among the special offers: an offer card with an available and an
// unavailable look.
class SingleOfferCardView : public OfferCardView {
  public:
    // Authored.
    platform::GameObject* availableStateRoot = nullptr;
    platform::GameObject* unavailableStateRoot = nullptr;
    // Tinted black in the available look and white in the other.
    std::vector<platform::Image*> noRvImages;

    void SetAvailableState();
    void SetUnavailableState();

  private:
    void SetState(bool available);
};

// The premium trophy road's card.
class TrophyRoadPremiumOfferView : public SingleOfferCardView {};

}  // namespace hw::shop
