/*
 * Writes the offer's icon, price and availability into the authored widgets, skipping those left
 * null. Videos, tickets and hard currency share one label and one price image, so the latest call
 * decides what they show.
 */
#include "hud/BuyPetView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::hud {

void BuyPetView::SetIcon(const std::string& sprite) {
    if (iconImage) iconImage->SetSprite(sprite);
    if (noRvIconImage) noRvIconImage->SetSprite(sprite);
}

void BuyPetView::SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable) {
    // A ticket wins over a video for the icon, and either one alone is enough for the normal
    // state.
    RefreshPriceIcon(isRvSkipAvailable);
    ShowState(isRvAvailable || isRvSkipAvailable);
}

void BuyPetView::SetRvProgress(std::int32_t current, std::int32_t total) {
    if (!videoRewardText) return;
    videoRewardText->SetText(std::to_string(current) + "/" + std::to_string(total));
    videoRewardText->gameObject().SetActive(total > 1);
}

void BuyPetView::SetHardCurrencyState(std::int32_t price) {
    RememberPriceIconSize();
    SetPriceIcon(hardSprite, rvImageSize_);
    if (videoRewardText) videoRewardText->SetText(std::to_string(price));
    ShowState(true);
}

// Has to run before the first SetSizeDelta: taken later, the ticket's size would pass for the
// authored one, and the other icons would be drawn at it.
void BuyPetView::RememberPriceIconSize() {
    // A zero size is the mark of one not yet taken.
    if (rvImageRectTransform && rvImageSize_ == platform::Vector2{})
        rvImageSize_ = rvImageRectTransform->sizeDelta();
}

void BuyPetView::RefreshPriceIcon(bool isRvSkipAvailable) {
    RememberPriceIconSize();
    if (isRvSkipAvailable)
        SetPriceIcon(adsSkipTicketSprite, adsSkipTicketImageSize);
    else
        SetPriceIcon(rvSprite, rvImageSize_);
}

void BuyPetView::SetPriceIcon(const std::string& sprite, platform::Vector2 size) {
    if (rvImage) rvImage->SetSprite(sprite);
    if (rvImageRectTransform) rvImageRectTransform->SetSizeDelta(size);
}

void BuyPetView::ShowState(bool normal) {
    if (normalState) normalState->SetActive(normal);
    if (noRvState) noRvState->SetActive(!normal);
}

}  // namespace hw::hud
