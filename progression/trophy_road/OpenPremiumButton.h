#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/Button.h"
#include "ui/popups/InjectableComponent.h"

namespace hw::progression {

class IPremiumTrophyRoadOffer;
class TrophyRoadController;

// The trophy road's button to the premium road's offer. It shows while the premium road is not owned and
// goes once it is, also while the road is open.
class OpenPremiumButton : public platform::Component, public ui::IInjectableComponent {
  public:
    // Authored.
    platform::Button* purchaseButton = nullptr;

    void Construct(std::shared_ptr<TrophyRoadController> trophyRoad, std::shared_ptr<IPremiumTrophyRoadOffer> offer);
    void InjectWith(platform::IObjectResolver& resolver) override;

    bool IsPurchased() const;
    void HandleButtonClicked();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Listen();
    void UpdateButtonState();

    std::shared_ptr<TrophyRoadController> trophyRoad_;
    std::shared_ptr<IPremiumTrophyRoadOffer> offer_;
    platform::Disposable purchased_;
    platform::WeakRef<platform::Button> listened_;
    platform::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace hw::progression
