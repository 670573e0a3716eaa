#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::shop {

class OfferPurchase;
class PremiumTrophyRoadPurchaseStrategy;

// The premium trophy road's advert: the rewards it brings (trophy points are paid but not listed) and a
// take button that runs the premium road's grant step; taken, it closes.
class TrophyPremiumAdvertPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Text* rewardLabel = nullptr;
    platform::RectTransform* itemsContainer = nullptr;
    platform::Button* confirmButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* availableState = nullptr;
    platform::GameObject* unavailableState = nullptr;

    using Inject = platform::Deps<OfferPurchase, PremiumTrophyRoadPurchaseStrategy, core::UIButtonManager>;
    void Construct(std::shared_ptr<OfferPurchase> offerPurchase,
                   std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy,
                   std::shared_ptr<core::UIButtonManager> buttons);

    void ConfirmButtonOnClick();
    void ClosePopup();
    void SpawnVisuals();
    void UpdateViewState(bool isAvailable);

  protected:
    void Awake() override;

  private:
    std::shared_ptr<OfferPurchase> offerPurchase_;
    std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy_;
    std::shared_ptr<core::UIButtonManager> buttons_;
};

}  // namespace hw::shop
