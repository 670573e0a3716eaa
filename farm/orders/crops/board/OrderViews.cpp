#include <algorithm>

#include "farm/orders/crops/board/FarmOrdersPopup.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::farm {

namespace {

void SetActive(platform::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

std::string Progress(std::int32_t have, std::int32_t required) {
    return platform::Format("{0}/{1}", std::min(have, required), required);
}

}  // namespace

void OrderSlotView::SetTitle(const std::string& title) {
    if (TitleText) TitleText->SetText(title);
}

void OrderSlotView::SetCompleted(bool isCompleted) {
    SetActive(IncompleteStateContainer, !isCompleted);
    SetActive(CompletedStateContainer, isCompleted);
    SetActive(CheckmarkIcon, isCompleted);
}

void OrderSlotView::UpdateVisuals(bool isReady) {
    if (HeaderBackground) HeaderBackground->SetColor(isReady ? ReadyHeaderColor : UnreadyHeaderColor);
}

void OrderSlotView::SetRewardAmount(std::int32_t amount) {
    if (rewardAmountText) rewardAmountText->SetText(std::to_string(amount));
}

void OrderSlotView::SetIcon(const std::string& sprite) {
    if (ItemIcon) ItemIcon->SetSprite(sprite);
}

void SpecialOrderSlotView::SetTitle(const std::string& title) {
    OrderSlotView::SetTitle(SpecialOfferLocalizedString.GetLocalizedString({platform::SmartValue(title)}));
}

void SpecialOrderSlotView::SetUnlocked(bool isUnlocked) {
    SetActive(LockedStateContainer, !isUnlocked);
    if (UnlockButton) UnlockButton->gameObject().SetActive(!isUnlocked);
    SetActive(UnlockedStateContainer, isUnlocked);
}

void UIOrderGrowObjectItemView::Initialize(const std::string& iconSprite) {
    if (iconImage) iconImage->SetSprite(iconSprite);
}

void UIOrderGrowObjectItemView::RefreshCount(std::int32_t currentCount, std::int32_t orderCount) {
    SetActive(backCompleteImage, currentCount >= orderCount);
    if (countLabel) countLabel->SetText(Progress(currentCount, orderCount));
}

void OrdersPoolResetTimerView::SetTimeText(const std::string& text) {
    if (timeLabel) timeLabel->SetText(text);
}

}  // namespace hw::farm
