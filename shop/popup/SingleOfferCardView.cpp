/*
 * Switches a card between its two looks by activating one root, deactivating the other and tinting
 * the listed images. Roots or images left unset are skipped, so a card may have only some of them.
 */
#include "shop/popup/SingleOfferCardView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace hw::shop {

void SingleOfferCardView::SetAvailableState() {
    SetState(true);
}
void SingleOfferCardView::SetUnavailableState() {
    SetState(false);
}

void SingleOfferCardView::SetState(bool available) {
    if (availableStateRoot) availableStateRoot->SetActive(available);
    if (unavailableStateRoot) unavailableStateRoot->SetActive(!available);
    const platform::Color tint = available ? platform::Color{0, 0, 0, 1} : platform::Color{1, 1, 1, 1};
    for (platform::Image* image : noRvImages)
        if (image) image->SetColor(tint);
}

}  // namespace hw::shop
