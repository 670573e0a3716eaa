#include "shop/offers/OfferHudButtonViews.h"

#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/OfferPurchaseData.h"
#include "shop/ShopSettings.h"
#include "ui/views/NotificationCounter.h"

namespace hw::shop {

namespace {

std::string Format(const core::IReadonlyTimer& timer) {
    return ShopSettings::Instance().ShopTimerFormatter().Format(timer.RemainingTime());
}

}  // namespace

void StarterPackButtonView::Init(const std::string& baseIcon, const std::string& hasRewardIcon,
                                 const std::string& label, platform::Color timerColor) {
    if (iconButton) iconButton->SetSprite(baseIcon);
    if (iconHasRewardButton) iconHasRewardButton->SetSprite(hasRewardIcon);
    if (labelButton && !label.empty()) labelButton->SetSprite(label);
    if (featureBuyTimeLabel) featureBuyTimeLabel->SetColor(timerColor);
}

void StarterPackButtonView::SetBaseState() {
    hasRewardLook_ = false;
    if (baseView) baseView->SetActive(true);
    if (hasRewardView) hasRewardView->SetActive(false);
}

void StarterPackButtonView::SetHasRewardState() {
    hasRewardLook_ = true;
    if (baseView) baseView->SetActive(false);
    if (hasRewardView) hasRewardView->SetActive(true);
}

void StarterPackButtonView::SetNotificationsCount(std::int32_t count, bool isFirstTime) {
    if (notificationCounter) {
        notificationCounter->SetNotificationCount(count);
        if (isFirstTime) notificationCounter->SetupNew();
    }
    if (!isPurchased_) return;
    if (count < 1) {
        SetBaseState();
    } else {
        SetHasRewardState();
    }
}

void StarterPackButtonView::SetRemainTime(const core::IReadonlyTimer& timer) {
    if (featureBuyTimeLabel == nullptr) return;
    featureBuyTimeLabel->SetText(Format(timer));
    if (!isPurchased_)
        featureBuyTimeLabel->SetColor(timer.RemainingTime().TotalSeconds() > timerPreEndedInSecond
                                          ? timerNormalColor
                                          : timerPreEndedColor);
}

void BuyHouseButtonView::UpdateTimer(const core::IReadonlyTimer* timer) {
    if (timer == nullptr || timeLabel == nullptr) return;
    timeLabel->SetText(Format(*timer));
    timeLabel->SetColor(timer->RemainingTime().TotalSeconds() > ShopSettings::Instance().TimerPreEndedInSecond
                            ? timerNormalColor
                            : timerPreEndedColor);
}

void BuyHouseButtonView::UpdateImages(const OfferPurchaseData* data) {
    if (data == nullptr) return;
    if (buttonImage) buttonImage->SetSprite(data->ButtonIcon);
    if (labelImage) labelImage->SetSprite(data->ButtonLabel);
}

}  // namespace hw::shop
