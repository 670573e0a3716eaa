/*
 * Switches the ad offer button between its offer, cooldown and loading looks, and separately
 * between its ticket and video icons; unassigned objects and texts are skipped.
 */
#include "shop/offers/AdOfferView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hw::shop {

void AdOfferView::ShowOnly(platform::GameObject* state) {
    // One pass turns the wanted look on and the others off, so two never stay lit; a null state
    // turns off all that are assigned.
    for (platform::GameObject* look : {offerStateObject, cooldownStateObject, loadingStateObject})
        if (look) look->SetActive(look == state);
}

void AdOfferView::SetOfferAvailableState(const std::string& reward) {
    ShowOnly(offerStateObject);
    if (rewardAmountText) rewardAmountText->SetText(reward);
}

void AdOfferView::SetCooldownState() {
    ShowOnly(cooldownStateObject);
}

void AdOfferView::SetLoadingState() {
    ShowOnly(loadingStateObject);
}

void AdOfferView::UpdateTimer(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

// Independent of the look, so it may be set before or after it.
void AdOfferView::SetRvState(bool areTicketsAvailable) {
    if (ticketRvState) ticketRvState->SetActive(areTicketsAvailable);
    if (videoRvState) videoRvState->SetActive(!areTicketsAvailable);
}

}  // namespace hw::shop
