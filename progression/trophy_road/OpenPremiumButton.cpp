/*
 * Shows a purchase button while the premium road is not owned and turns a click into a request for
 * the offer. The services may arrive before or after the component is enabled, so both Construct
 * and OnEnable lead to Listen, which refreshes the button and subscribes to the ownership value.
 * OnDisable ends that subscription, whereas the click listener added in Start stays until
 * OnDestroy.
 */
#include "progression/trophy_road/OpenPremiumButton.h"

#include "core/feedback/HapticTypes.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/IObjectResolver.h"
#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/IPremiumTrophyRoadOffer.h"

namespace hw::progression {

void OpenPremiumButton::Construct(std::shared_ptr<TrophyRoadController> trophyRoad,
                                  std::shared_ptr<IPremiumTrophyRoadOffer> offer) {
    trophyRoad_ = std::move(trophyRoad);
    offer_ = std::move(offer);
    if (isActiveAndEnabled()) Listen();
}

void OpenPremiumButton::InjectWith(platform::IObjectResolver& resolver) {
    Construct(resolver.TryResolve<TrophyRoadController>(), resolver.TryResolve<IPremiumTrophyRoadOffer>());
}

bool OpenPremiumButton::IsPurchased() const {
    // Either signal is enough to count as owned. Until a controller is injected the answer is
    // false, so the button shows.
    return trophyRoad_ && (trophyRoad_->HasPurchasedPremium() || trophyRoad_->IsPurchased().Value());
}

void OpenPremiumButton::HandleButtonClicked() {
    if (IsPurchased() || !offer_) return;
    // The lambda gets its own shared reference, so the offer stays alive even if the feedback runs
    // it after this component has gone.
    std::shared_ptr<IPremiumTrophyRoadOffer> offer = offer_;
    auto open = [offer] { offer->OpenPremiumTrophyRoadOffer(); };
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    if (feedback && purchaseButton) {
        feedback->OnClick(*purchaseButton, open, core::HapticTypes::Selection);
    } else {
        open();
    }
}

void OpenPremiumButton::Start() {
    if (purchaseButton) {
        // Remembered weakly, so OnDestroy removes the listener from the very button it was added
        // to, and skips that if the button no longer exists.
        listened_ = purchaseButton;
        listener_ = purchaseButton->onClick().AddListener([this] { HandleButtonClicked(); });
    }
    UpdateButtonState();
}

void OpenPremiumButton::OnEnable() { Listen(); }

// Also run when the services come in after the button was enabled (a spawned road is injected then).
void OpenPremiumButton::Listen() {
    // Drops the earlier subscription first, so repeated calls leave just one.
    purchased_.Dispose();
    UpdateButtonState();
    if (!trophyRoad_) return;
    purchased_ = trophyRoad_->IsPurchased().Subscribe([this](bool owned) {
        if (owned) UpdateButtonState();
    });
}

void OpenPremiumButton::OnDisable() { purchased_.Dispose(); }

void OpenPremiumButton::OnDestroy() {
    purchased_.Dispose();
    if (platform::Button* button = listened_.Get()) button->onClick().RemoveListener(listener_);
    listened_.Reset();
}

// The button goes with the offer; the component stays so it keeps hearing the road.
void OpenPremiumButton::UpdateButtonState() {
    if (purchaseButton) purchaseButton->gameObject().SetActive(!IsPurchased());
}

}  // namespace hw::progression
