/*
 * Draws one energy pack's card and turns taps on it into an event. Initialize fills the card and
 * hooks the button, SetState switches between the normal and waiting looks, and the tap handler
 * reads the same state_, so a waiting card emits nothing even if a click gets through.
 */
#include "shop/popup/EnergyOfferView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::shop {

void EnergyOfferView::Initialize(const std::string& image, std::int32_t count, std::int32_t bonus) {
    ShopItemView::Initialize(image, count);
    // Initialize may run again on the same card; listening_ keeps it to one listener, so one tap
    // gives one event.
    if (Button && !listening_) {
        listening_ = true;
        platform::WeakRef<EnergyOfferView> self(this);
        Button->onClick().AddListener([self] {
            EnergyOfferView* view = self.Get();
            if (view && view->state_ == ViewState::Normal) view->purchaseClicked_.OnNext(platform::Unit{});
        });
    }
    // Hidden first, so a refill with bonus 0 drops an earlier badge.
    if (bonusGo) bonusGo->SetActive(false);
    if (bonus > 0) SetBonus(bonus);
}

void EnergyOfferView::SetBonus(std::int32_t bonus) {
    if (bonusGo) bonusGo->SetActive(true);
    if (bonusLabel) bonusLabel->SetText(platform::Format(bonusFormat, bonus));
}

void EnergyOfferView::SetState(ViewState state) {
    state_ = state;
    if (rootNormalState) rootNormalState->SetActive(state == ViewState::Normal);
    if (rootWaitingState) rootWaitingState->SetActive(state == ViewState::Waiting);
    if (Button) Button->SetInteractable(state == ViewState::Normal);
}

void EnergyOfferView::OnShow() {
    if (root) platform::TransformTweens::PunchScale(*root, {0.1f, 0.1f, 0.1f}, 0.3f, 2, 1);
}

}  // namespace hw::shop
