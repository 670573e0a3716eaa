/*
 * Drives the looks of the offer cards: the localized description, the punches on show and tap, the
 * countdown label and the switch between a card's state roots. The state setters change the
 * button, the timer and the roots together. OfferCardTimer holds no clock, so its text and pre-end
 * flag come from the caller. Object references are tested for null before use, so a card may lack
 * parts.
 */
#include "shop/popup/OfferCardView.h"

#include "core/localization/TextLabelExtensions.h"
#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopSettings.h"

namespace hw::shop {

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void OfferCardView::BindDescription(const std::string& entry) {
    // The old binding goes first, so two bindings don't write to one label. An empty entry just
    // unbinds.
    if (description_) description_->Dispose();
    description_.reset();
    if (entry.empty() || descriptionText == nullptr) return;
    description_ =
        core::TextLabelExtensions::BindTo(platform::LocalizedString("ShopTable", entry), descriptionText);
}

void OfferCardView::OnShow() {
    if (root) platform::TransformTweens::PunchScale(*root, {0.1f, 0.1f, 0.1f}, 0.3f, 2, 1);
}

void OfferCardView::OnClick() {
    if (root) platform::TransformTweens::PunchScale(*root, {0.25f, 0.25f, 0.25f}, 0.25f, 10, 1);
}

void OfferCardView::OnDestroy() {
    // Ends the binding with the card, whose label it refers to.
    if (description_) description_->Dispose();
    description_.reset();
}

void OfferCardTimer::Update(const std::string& text, bool preEnd) const {
    if (timer == nullptr) return;
    timer->SetText(text);
    timer->SetColor(preEnd ? timerPreEndColor : timerNormalColor);
}

void OfferCardTimer::SetShown(bool shown) const {
    if (timer) timer->gameObject().SetActive(shown);
}

void ShopOfferView::SetNormalView() {
    if (Button) Button->SetInteractable(true);
    timer.SetShown(true);
    SetActive(rootBaseState, true);
}

void ShopOfferView::SetPurchasedView() {
    if (Button) Button->SetInteractable(false);
    timer.SetShown(false);
    SetActive(rootBaseState, false);
    SetActive(rootPurchaseState, true);
}

void ShopOfferView::UpdateTimer(const core::IReadonlyTimer& offerTimer, bool preEnd) {
    // Shows the time left at this call; nothing here ticks, so the caller has to repeat it.
    timer.Update(ShopSettings::Instance().ShopTimerFormatter().Format(offerTimer.RemainingTime()), preEnd);
}

void ShopStarterPackView::Initialize(const std::string& description, std::int32_t percentage) {
    BindDescription(description);
    if (percentageText) percentageText->SetText(std::to_string(percentage) + "%");
}

void ShopStarterPackView::SetNormalView() {
    if (Button) Button->SetInteractable(true);
    timer.SetShown(true);
    // Both roots are set in each of the pack's two views, so the views can follow each other in
    // either order.
    SetActive(rootNormalState, true);
    SetActive(rootCollectState, false);
}

void ShopStarterPackView::SetCollectView() {
    // The button stays on, unlike in ShopOfferView's purchased view: the pack can still be tapped
    // though its countdown is gone.
    if (Button) Button->SetInteractable(true);
    timer.SetShown(false);
    SetActive(rootNormalState, false);
    SetActive(rootCollectState, true);
}

}  // namespace hw::shop
