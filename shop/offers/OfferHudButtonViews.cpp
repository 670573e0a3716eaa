/*
 * Drives the HUD buttons of the starter pack and the house offer: sprites, countdown text and
 * colour, badge and glare. For the starter pack, isPurchased_ splits two phases. Before it is set,
 * the countdown colours its label and the count moves only the badge; afterwards the count also
 * picks the base or has-reward look. Setting the flag changes no look by itself, so the count must
 * be passed in again after it.
 */
#include "shop/offers/OfferHudButtonViews.h"

#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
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
    // An empty label leaves both label images with the sprites they had.
    if (!label.empty())
        for (platform::Image* image : {labelButton, glareLabelButton})
            if (image) image->SetSprite(label);
    if (featureBuyTimeLabel) featureBuyTimeLabel->SetColor(timerColor);
}

void StarterPackButtonView::SetBaseState() {
    hasRewardLook_ = false;
    if (baseView) baseView->SetActive(true);
    if (hasRewardView) hasRewardView->SetActive(false);
    StopGlare();
}

// The label's shine comes and goes, over and over, until the base look returns.
void StarterPackButtonView::SetHasRewardState() {
    hasRewardLook_ = true;
    if (baseView) baseView->SetActive(false);
    if (hasRewardView) hasRewardView->SetActive(true);
    // A running glare is kept, since a new count above zero can lead here again and must not start
    // a second loop.
    if (glareAnimation_ || glareLabelButton == nullptr) return;
    glareLabelButton->SetColor(glareLabelButton->color().WithAlpha(0));
    // Should the image go while the tween still runs, the weak reference yields nothing: the
    // getter answers 0 and the setter skips its write.
    platform::WeakRef<platform::Image> glare(glareLabelButton);
    glareAnimation_ = platform::TweenManager::To<float>(
        [glare] { return glare.Get() ? glare->color().a : 0.0f; },
        [glare](float alpha) {
            if (platform::Image* image = glare.Get()) image->SetColor(image->color().WithAlpha(alpha));
        },
        0.8f, 0.6f);
    // KillAll(this) finds the tween by this target; without it StopGlare and OnDestroy would leave
    // the endless loop running.
    glareAnimation_->SetTarget(this);
    glareAnimation_->SetLoops(-1, platform::LoopType::Yoyo);
}

void StarterPackButtonView::StopGlare() {
    if (glareAnimation_) platform::TweenManager::KillAll(this);
    glareAnimation_.reset();
    // The tween can be stopped at any alpha, so the shine is cleared by hand.
    if (glareLabelButton) glareLabelButton->SetColor(glareLabelButton->color().WithAlpha(0));
}

void StarterPackButtonView::OnDestroy() {
    platform::TweenManager::KillAll(this);
    glareAnimation_.reset();
    ui::BaseView::OnDestroy();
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
    // Once purchased, the label keeps the colour it has. Before that, with the default threshold
    // of 3600, 3601 seconds left give the normal colour and exactly 3600 the pre-ended one.
    if (!isPurchased_)
        featureBuyTimeLabel->SetColor(timer.RemainingTime().TotalSeconds() > timerPreEndedInSecond
                                          ? timerNormalColor
                                          : timerPreEndedColor);
}

void BuyHouseButtonView::UpdateTimer(const core::IReadonlyTimer* timer) {
    if (timer == nullptr || timeLabel == nullptr) return;
    timeLabel->SetText(Format(*timer));
    // The threshold comes from the shop's settings here, not from a field of the view.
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
