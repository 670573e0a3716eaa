#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

class SortableOffer;

// The card of one single offer among the special offers: an available and an unavailable look, the take
// button and the card's entry in the sorter. Its entrance punches the card.
class SingleOfferCardView : public platform::Component {
  public:
    // Authored.
    platform::RectTransform* root = nullptr;
    platform::GameObject* availableStateRoot = nullptr;
    platform::GameObject* unavailableStateRoot = nullptr;
    platform::Button* selectButton = nullptr;
    platform::RectTransform* TooltipPoint = nullptr;
    SortableOffer* sortableOffer = nullptr;
    // Tinted black in the available look and white in the other.
    std::vector<platform::Image*> noRvImages;

    void SetAvailableState();
    void SetUnavailableState();
    void OnShow();

  private:
    void SetState(bool available);
};

}  // namespace hw::shop
