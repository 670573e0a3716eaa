#include "shop/popup/OfferCardView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::shop {

void OfferCardView::SetAvailableState() {
    SetState(true);
}
void OfferCardView::SetUnavailableState() {
    SetState(false);
}

void OfferCardView::SetState(bool available) {
    if (availableStateRoot) availableStateRoot->SetActive(available);
    if (unavailableStateRoot) unavailableStateRoot->SetActive(!available);
    const platform::Color tint = available ? platform::Color{0, 0, 0, 1} : platform::Color{1, 1, 1, 1};
    for (platform::Image* image : noRvImages)
        if (image) image->SetColor(tint);
}

void OfferCardView::OnShow() {
    if (root) platform::TransformTweens::PunchScale(*root, {0.1f, 0.1f, 0.1f}, 0.3f, 2, 1);
}

}  // namespace hw::shop
