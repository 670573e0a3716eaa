/*
 * Lets the player pay for one selection with a ticket, a video or hard currency, and reports it
 * through the callback given to Init. Init paints the current state, then subscriptions and a
 * one-second tick repaint it as the values change. The click handlers check the live values again
 * and do not rely on what is painted. A paid route ends in CompleteSelection, while closing drops
 * the callback. Both endings clear the callback and mark the popup closed, so Init must run before
 * each use.
 */
#include "events/popups/RvAnswerMiniPopup.h"

#include "core/economy/HardCurrencyController.h"
#include "core/feedback/UIButtonManager.h"
#include "events/GoButtonRvOptionService.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "events/popups/RvAvailability.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/AdsSource.h"
#include "services/ads/RewardVideoController.h"

namespace hw::events {

namespace {

void SetShown(platform::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Falls back to 10 when there is no service. The label and the charge both read the price here, so
// they follow the same rule.
int Price() {
    const GoButtonRvOptionService* service = GoButtonRvOptionService::Instance();
    return service != nullptr ? service->HardCurrencyPrice() : 10;
}

// A missing controller counts as a balance of zero, so any positive price is painted as too high.
int Balance() {
    const core::HardCurrencyController* hard = core::HardCurrencyController::Instance();
    return hard != nullptr ? hard->Amount().Value() : 0;
}

// Hours, minutes and seconds from an hour on; minutes and seconds below that.
std::string TimerText(platform::TimeSpan left) {
    // The hour field takes the total hours, so a span above a day does not wrap: 25 hours gives
    // 25:00:00, 3725 seconds gives 01:02:05 and 3570 seconds gives 59:30.
    if (left.TotalHours() >= 1)
        return platform::Format("{0:00}:{1:00}:{2:00}", static_cast<int>(left.TotalHours()), left.Minutes(),
                                left.Seconds());
    return platform::Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

}  // namespace

// The lambda captures a plain this, so each listener has to be removed before the popup dies;
// listened_ keeps the button and id OnDestroy needs for that. A null button is skipped, which
// makes the authored buttons optional.
void RvAnswerMiniPopup::Listen(platform::Button* button, void (RvAnswerMiniPopup::*handler)()) {
    if (button == nullptr) return;
    listened_.push_back({button, button->onClick().AddListener([this, handler] { (this->*handler)(); })});
}

void RvAnswerMiniPopup::Awake() {
    BasePopup::Awake();
    Listen(rvButton, &RvAnswerMiniPopup::OnRvClick);
    Listen(hcButton, &RvAnswerMiniPopup::OnHcClick);
    Listen(closeButton, &RvAnswerMiniPopup::OnCloseClick);
    Listen(backdropButton, &RvAnswerMiniPopup::OnCloseClick);
}

// Ends the tick and the blink while the popup is disabled. The entries in subscriptions_ stay
// until the next Init or OnDestroy, and only Init starts the tick again.
void RvAnswerMiniPopup::OnDisable() {
    refresh_.Dispose();
    StopBlink();
}

void RvAnswerMiniPopup::OnDestroy() {
    for (const Listened& entry : listened_) entry.button->onClick().RemoveListener(entry.id);
    listened_.clear();
    StopBlink();
    subscriptions_.Clear();
    refresh_.Dispose();
}

void RvAnswerMiniPopup::Init(SelectCallback onSelectedCallback) {
    onSelected_ = std::move(onSelectedCallback);
    isClosed_ = false;
    // Drops what an earlier Init subscribed, so a reused popup does not refresh several times for
    // one change.
    subscriptions_.Clear();
    RefreshPrice();
    RefreshTicketIcon();
    RefreshRvButtonState();
    platform::WeakRef<RvAnswerMiniPopup> self(this);
    // The generic parameter lets one lambda serve the video, cap and tick streams whatever they
    // carry; the value is ignored because the refresh reads everything anew.
    auto state = [self](auto) {
        if (RvAnswerMiniPopup* popup = self.Get()) popup->RefreshRvButtonState();
    };
    // A ticket change repaints just the icon here; whether the button counts as usable follows
    // with the next tick of refresh_.
    if (services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance())
        tickets->TicketsAvailable()
            .Subscribe([self](bool) {
                if (RvAnswerMiniPopup* popup = self.Get()) popup->RefreshTicketIcon();
            })
            .AddTo(subscriptions_);
    if (services::RewardVideoController* videos = services::RewardVideoController::Instance())
        videos->IsRvAvailable().Subscribe(state).AddTo(subscriptions_);
    if (GoButtonRvOptionService* service = GoButtonRvOptionService::Instance())
        service->IsCapped().Subscribe(state).AddTo(subscriptions_);
    if (core::HardCurrencyController* hard = core::HardCurrencyController::Instance())
        hard->Amount()
            .Subscribe([self](std::int32_t) {
                if (RvAnswerMiniPopup* popup = self.Get()) popup->RefreshPrice();
            })
            .AddTo(subscriptions_);
    // Keeps the timer text current.
    refresh_ = platform::Observables::Interval(1.0, true).Subscribe(state);
}

void RvAnswerMiniPopup::RefreshPrice() {
    if (hcPriceLabel == nullptr) return;
    const int price = Price();
    hcPriceLabel->SetText(std::to_string(price));
    // A balance equal to the price is enough, matching the test in OnHcClick.
    hcPriceLabel->SetColor(Balance() < price ? errorPriceColor : normalPriceColor);
}

void RvAnswerMiniPopup::RefreshTicketIcon() {
    const std::string& sprite = TicketAvailable() && !ticketSprite.empty() ? ticketSprite : rvSprite;
    if (rvIconImage != nullptr) rvIconImage->SetSprite(sprite);
    if (rvIconImage2 != nullptr) rvIconImage2->SetSprite(sprite);
}

// The three states exclude each other and the cap comes first: capped shows the timer even with a
// ticket in hand, uncapped with neither ticket nor video shows the no-video state, and anything
// else shows the usable button. Without the service the objects stay as they were.
void RvAnswerMiniPopup::RefreshRvButtonState() {
    const GoButtonRvOptionService* service = GoButtonRvOptionService::Instance();
    if (service == nullptr) return;
    const bool capped = service->IsCapped().Value();
    const bool noRv = !capped && !TicketAvailable() && !VideoAvailable();
    SetShown(timerStateObject, capped);
    SetShown(noRvStateObject, noRv);
    SetShown(rvStateObject, !capped && !noRv);
    if (rvTimerLabel != nullptr) {
        rvTimerLabel->gameObject().SetActive(capped);
        if (capped) rvTimerLabel->SetText(TimerText(service->CappingTimer().RemainingTime()));
    }
}

// A ticket or a watched video picks the answer and counts one use of the allowance.
void RvAnswerMiniPopup::OnRvClick() {
    GoButtonRvOptionService* service = GoButtonRvOptionService::Instance();
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    // Tested before the ticket and the video, so neither is used up while the allowance is capped.
    if (service != nullptr && service->IsCapped().Value()) {
        if (buttons != nullptr && rvButton != nullptr) buttons->OnInvalidClick(*rvButton);
        return;
    }
    if (TicketAvailable()) {
        if (buttons != nullptr && rvButton != nullptr)
            buttons->OnClick(*rvButton, nullptr, core::HapticTypes::MediumImpact);
        const platform::Vector3 from =
            rvIconImage != nullptr ? rvIconImage->transform().position() : platform::Vector3{};
        services::AdsSkipTicketsController::Instance()->UseTicket(services::AdsSource::Question, from, false);
        if (service != nullptr) service->RecordRvUsed();
        CompleteSelection();
        return;
    }
    if (VideoAvailable()) {
        if (buttons != nullptr && rvButton != nullptr)
            buttons->OnClick(*rvButton, nullptr, core::HapticTypes::MediumImpact);
        // The result can arrive after the popup has gone, hence the weak reference. An unrewarded
        // video counts no use and leaves the popup open with its callback in place, so the player
        // can try again.
        platform::WeakRef<RvAnswerMiniPopup> self(this);
        services::RewardVideoController::Instance()->TryShowRewardVideo(
            QuestionAnswerButtonView::kVideoPlacement, [self](bool rewarded) {
                RvAnswerMiniPopup* popup = self.Get();
                if (!rewarded || popup == nullptr) return;
                if (GoButtonRvOptionService* used = GoButtonRvOptionService::Instance()) used->RecordRvUsed();
                popup->CompleteSelection();
            });
        return;
    }
    if (buttons != nullptr) buttons->OnInvalidClick();
    ShowNoVideoReason(toolTipRoot != nullptr ? toolTipRoot : &transform());
}

// Hard currency pays without counting against the allowance.
void RvAnswerMiniPopup::OnHcClick() {
    const int price = Price();
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    core::HardCurrencyController* hard = core::HardCurrencyController::Instance();
    // With a price of 10, a balance of 9 is turned away with a blink and a balance of 10 goes on.
    if (hard == nullptr || hard->Amount().Value() < price) {
        if (buttons != nullptr && hcButton != nullptr) buttons->OnInvalidClick(*hcButton);
        Blink();
        return;
    }
    if (buttons != nullptr && hcButton != nullptr)
        buttons->OnClick(*hcButton, nullptr, core::HapticTypes::MediumImpact);
    const platform::Vector3 at = hcButton != nullptr ? hcButton->transform().position() : platform::Vector3{};
    // Spend can still refuse after the check above, so the selection completes only when it
    // reports success.
    if (!hard->Spend(price, core::HardCurrencySource::Question, at, false)) return;
    CompleteSelection();
}

void RvAnswerMiniPopup::OnCloseClick() {
    // The close button and the backdrop share this handler. The flag makes a second press, or one
    // after a completed selection, do nothing until Init resets it.
    if (isClosed_) return;
    isClosed_ = true;
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    if (buttons != nullptr && closeButton != nullptr) buttons->OnClick(*closeButton);
    // Dropped without being called, so closing reports no selection.
    onSelected_ = nullptr;
    Hide(false);
}

void RvAnswerMiniPopup::CompleteSelection() {
    // Taken out before anything else runs, so the callback may call Init again without its new
    // callback being wiped. It runs right after Hide is started and does not wait for the popup to
    // finish closing.
    SelectCallback callback = std::move(onSelected_);
    onSelected_ = nullptr;
    isClosed_ = true;
    Hide(false);
    if (callback) callback();
}

// Error, normal, error, normal, error; it ends on the error colour however it ends.
void RvAnswerMiniPopup::Blink() {
    // Ends a blink still running from an earlier press, so two sequences never write the same
    // label's colour.
    StopBlink();
    if (hcPriceLabel == nullptr) return;
    platform::WeakRef<platform::Text> label(hcPriceLabel);
    auto setColor = [label](platform::Color color) {
        if (platform::Text* text = label.Get()) text->SetColor(color);
    };
    blink_ = platform::TweenManager::CreateSequence();
    const platform::Color steps[] = {errorPriceColor, normalPriceColor, errorPriceColor, normalPriceColor,
                                     errorPriceColor};
    // Appended steps play one after another, so the whole blink lasts five times kBlinkStep. The
    // getter needs a fallback colour because the label may be destroyed midway.
    for (const platform::Color& target : steps)
        blink_->Append(platform::TweenManager::To<platform::Color>(
            [label] { return label.Get() != nullptr ? label.Get()->color() : platform::Color::White(); },
            setColor, target, kBlinkStep));
    // Copied so that the kill handler depends on the weak label and this value, not on the popup
    // still being there.
    const platform::Color error = errorPriceColor;
    blink_->OnKill([setColor, error] { setColor(error); });
    blink_->SetTarget(this);
}

void RvAnswerMiniPopup::StopBlink() {
    // Kill runs the handler set in Blink, which keeps the label from stopping between two colours;
    // a sequence no longer active is just released.
    if (blink_ && blink_->IsActive()) blink_->Kill();
    blink_.reset();
}

}  // namespace hw::events
