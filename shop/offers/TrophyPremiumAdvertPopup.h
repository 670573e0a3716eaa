#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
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

// The premium trophy road's advert: the rewards it brings (trophy points are paid but not listed), its
// description in the selected language, and a take button that runs the premium road's grant step; taken,
// it closes.
class TrophyPremiumAdvertPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Text* rewardLabel = nullptr;
    // The description: the text's {0} is descriptionArg1; it is written again on a change of language.
    platform::Text* descriptionLabel = nullptr;
    platform::LocalizedString descriptionLocalized;
    std::string descriptionArg1;
    platform::RectTransform* tooltipOffset = nullptr;  // the anchor of the popup's tooltips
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
    void OnDestroy() override;

  private:
    std::shared_ptr<platform::IDisposable> descriptionBinding_;
    std::shared_ptr<OfferPurchase> offerPurchase_;
    std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy_;
    std::shared_ptr<core::UIButtonManager> buttons_;
};

}  // namespace hw::shop
