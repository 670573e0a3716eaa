/*
 * Shows one rewarded-video card and turns its taps and the end of its rest into events. The owner
 * hands over a timer in Initialize and picks the look with SetState; the view does not change its
 * own state, it only reports through rewardReadyClicked_ and onTimerExpired_ and waits for the
 * next SetState. The countdown runs as a subscription in ticking_, held only while the card is
 * resting and active.
 */
#include "shop/popup/RvOfferView.h"

#include "core/feedback/UIButtonManager.h"
#include "core/time/IReadonlyTimer.h"
#include "core/time/ITimerFormatter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::shop {

namespace {

constexpr platform::Color kGreyCount{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The timer is kept as a plain pointer, so its owner must keep it alive while the view uses it.
void RvOfferView::Initialize(const std::string& sprite, std::int32_t count, const core::IReadonlyTimer* timer,
                             std::int32_t watched, std::int32_t max) {
    ShopItemView::Initialize(sprite, count);
    timer_ = timer;
    max_ = max;
    // Comes after max_ is set, because the text is formatted with it: 2 watched of 3 reads "2/3"
    // in the default format.
    UpdateAdsWatchedText(watched);
    // Initialize may run again with new values; the flag keeps a second listener from being added,
    // which would report each tap twice.
    if (Button && !initialized_) {
        platform::WeakRef<RvOfferView> self(this);
        Button->onClick().AddListener([self] {
            if (RvOfferView* view = self.Get()) view->OnClick();
        });
    }
    initialized_ = true;
}

void RvOfferView::UpdateAdsWatchedText(std::int32_t watched) {
    if (adsWatchedText) adsWatchedText->SetText(platform::Format(adsWatchedFormat, watched, max_));
}

void RvOfferView::SetState(ViewState state) {
    state_ = state;
    const bool cooldown = state == ViewState::Cooldown;
    const bool tickets = state == ViewState::TicketsAvailable;
    // All looks go off first, so the switch below has to turn on just the one that fits.
    for (platform::GameObject* look : {noOfferRoot, normalRoot, timerRoot})
        if (look) look->SetActive(false);
    for (platform::Image* image : greyscaleImages)
        if (image) image->SetColor(state == ViewState::Unavailable ? cooldownColor : normalColor);
    if (videoIcon) videoIcon->SetSprite(tickets ? ticketsSprite : rvSprite);
    if (videoCaption) videoCaption->SetActive(!tickets);
    if (ticketCaption) ticketCaption->SetActive(tickets);
    if (notificationMark) notificationMark->SetActive(false);
    if (background) background->SetColor(cooldown ? cooldownBackgroundColor : normalBackgroundColor);
    if (background) background->gameObject().SetActive(!tickets);
    if (ticketsBackground) ticketsBackground->gameObject().SetActive(tickets);
    if (itemSprite) itemSprite->SetColor(cooldown ? cooldownColor : normalColor);
    if (countText) countText->SetColor(cooldown ? kGreyCount : counterColor);
    switch (state) {
        case ViewState::Unavailable:
            if (noOfferRoot) noOfferRoot->SetActive(true);
            break;
        case ViewState::RewardReadyToCollect:
        case ViewState::TicketsAvailable:
            if (normalRoot) normalRoot->SetActive(true);
            if (notificationMark) notificationMark->SetActive(true);
            break;
        case ViewState::Cooldown:
            if (timerRoot) timerRoot->SetActive(true);
            break;
    }
    // Dropping the old ticks ends the countdown when the rest is left, and lets a repeated
    // Cooldown start afresh, since StartTicking does nothing while a subscription is held.
    ticking_.Clear();
    if (cooldown) {
        WriteTimer();
        StartTicking();
    }
}

bool RvOfferView::Available() const {
    // The timer decides whether the rest is over, not the look: a card still showing Cooldown
    // counts as available from the moment its timer runs out.
    return initialized_ && timer_ && timer_->IsExpired() && state_ != ViewState::Unavailable;
}

void RvOfferView::OnShow() {
    if (root) platform::TransformTweens::PunchScale(*root, {0.1f, 0.1f, 0.1f}, 0.3f, 2, 1);
}

void RvOfferView::OnClick() {
    if (state_ == ViewState::Cooldown) {
        if (buttons) buttons->OnInvalidTimerClick(timerText);
        return;
    }
    // Unavailable cards get here too; their tap is reported like any other and the listener
    // decides what to answer. The mark stays off until a later SetState.
    if (notificationMark) notificationMark->SetActive(false);
    rewardReadyClicked_.OnNext(platform::Unit{});
}

void RvOfferView::StartTicking() {
    // A hidden card does not tick; OnEnable starts it when it is shown again. The count check
    // keeps it to one subscription at a time.
    if (!gameObject().activeInHierarchy() || ticking_.Count() != 0) return;
    platform::Observables::Interval(1.0, true).Subscribe([this](std::int64_t) { Tick(); }).AddTo(ticking_);
}

void RvOfferView::Tick() {
    if (timer_ && timer_->IsExpired()) {
        // Cleared before the event, because a listener may call SetState(Cooldown) and start new
        // ticks, which a later Clear would drop.
        ticking_.Clear();
        onTimerExpired_.OnNext(platform::Unit{});
        return;
    }
    WriteTimer();
}

void RvOfferView::WriteTimer() {
    if (timerText && timer_ && timerFormatter)
        timerText->SetText(timerFormatter->Format(timer_->RemainingTime()));
}

void RvOfferView::OnEnable() {
    if (state_ != ViewState::Cooldown) return;
    // The text is stale after a hidden spell, so it is written at once and not a second later. If
    // the rest ended meanwhile, the first tick reports it.
    WriteTimer();
    StartTicking();
}

void RvOfferView::OnDisable() {
    ticking_.Clear();
}

void RvOfferView::OnDestroy() {
    ticking_.Clear();
}

}  // namespace hw::shop
