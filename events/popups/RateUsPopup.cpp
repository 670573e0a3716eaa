/*
 * Runs one reward prompt from showing to payout. Initialize fills the label and shows the popup,
 * and the show callback logs it, plays sound and haptics and starts the balloon timers. The yes
 * and close buttons both end in CompleteAnswer, which pays, detaches the click listeners and
 * hides; the caller's callback fires from the hide callback. Deferred work holds weak references,
 * so it does nothing once its target has gone.
 */
#include "events/popups/RateUsPopup.h"

#include <string>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/runtime/Observables.h"
#include "platform/sdk/SystemIntents.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {

void RateUsPopup::Construct(std::shared_ptr<core::MoneyController> money,
                            std::shared_ptr<services::AnalyticsController> analytics,
                            std::shared_ptr<core::UIButtonManager> buttons,
                            std::shared_ptr<core::HapticManager> haptics,
                            std::shared_ptr<core::SoundsManager> sounds) {
    money_ = std::move(money);
    analytics_ = std::move(analytics);
    buttons_ = std::move(buttons);
    haptics_ = std::move(haptics);
    sounds_ = std::move(sounds);
}

void RateUsPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<RateUsPopup> self(this);
    if (yesButton) {
        yesListener_ = yesButton->onClick().AddListener([self] {
            if (RateUsPopup* popup = self.Get()) popup->OnYes();
        });
        // Kept weakly beside the listener id, so RemoveHandlers detaches from the button that was
        // really listened to, even if the authored field changes or the button is destroyed first.
        yesListened_ = yesButton;
    }
    if (closeButton) {
        closeListener_ = closeButton->onClick().AddListener([self] {
            if (RateUsPopup* popup = self.Get()) popup->OnClose();
        });
        closeListened_ = closeButton;
    }
}

void RateUsPopup::OnDestroy() {
    RemoveHandlers();
    balloonWaits_.Clear();
}

// May run twice, from CompleteAnswer and again from OnDestroy: clearing the weak references leaves
// the second call nothing to remove.
void RateUsPopup::RemoveHandlers() {
    if (platform::Button* b = yesListened_.Get()) b->onClick().RemoveListener(yesListener_);
    if (platform::Button* b = closeListened_.Get()) b->onClick().RemoveListener(closeListener_);
    yesListened_ = nullptr;
    closeListened_ = nullptr;
}

void RateUsPopup::Initialize(std::int32_t rewardMoneyCount, std::function<void()> callback) {
    rewardMoneyCount_ = rewardMoneyCount;
    closeCallback_ = std::move(callback);
    if (rewardCountLabel) rewardCountLabel->SetText("x" + std::to_string(rewardMoneyCount));
    platform::WeakRef<RateUsPopup> self(this);
    Show(false, [self] {
        RateUsPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (popup->analytics_) popup->analytics_->RecordRateUsPopup("shown");
        if (popup->sounds_) (void)popup->sounds_->PlaySound(core::SoundContainer::Instance().SpawnConfetti);
        if (popup->haptics_) popup->haptics_->PlayHaptic(core::HapticTypes::Success);
        popup->PlayBalloons();
    });
}

void RateUsPopup::PlayBalloons() {
    balloonWaits_.Clear();
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        const Balloon balloon = balloons[i];
        // The delay below counts by list index, so a skipped entry leaves its slot empty: with
        // balloon 1 missing, balloons 0 and 2 start after 1.25 and 2.25 seconds.
        if (!balloon.animation) continue;
        platform::WeakRef<platform::ClipPlayer> player(balloon.animation);
        platform::Observables::Timer(kBalloonsDelay + kBalloonsInterval * static_cast<double>(i))
            .Subscribe([player, clip = balloon.clip](platform::Unit) {
                platform::ClipPlayer* alive = player.Get();
                if (!alive) return;
                // Seen while it rises.
                alive->gameObject().SetActive(true);
                alive->Play(clip).SetOnEnd([player] {
                    if (platform::ClipPlayer* risen = player.Get()) risen->gameObject().SetActive(false);
                });
            })
            .AddTo(balloonWaits_);
    }
}

void RateUsPopup::OnYes() {
    // The feedback runs on its own; the answer does not wait for it.
    if (buttons_ && yesButton) buttons_->OnClick(*yesButton);
    if (analytics_) analytics_->RecordRateUsPopup("clicked");
    platform::SystemIntents::Instance().OpenUrl(kStorePageUrl);
    CompleteAnswer();
}

void RateUsPopup::OnClose() {
    // As for yes, the answer does not wait for the feedback, which a running click animation would swallow.
    if (buttons_) buttons_->OnClick(static_cast<platform::Transform*>(nullptr));
    if (analytics_) analytics_->RecordRateUsPopup("closed");
    CompleteAnswer();
}

// Both answers pay; the popup can be answered once.
void RateUsPopup::CompleteAnswer() {
    // Paid before Hide, so the reward does not depend on the closing running to its end. Without a
    // label the position passed is zero.
    if (money_) {
        const platform::Vector3 from =
            rewardCountLabel ? rewardCountLabel->transform().position() : platform::Vector3{};
        money_->AddMoney(kRewardPlacement, rewardMoneyCount_, from, false);
    }
    // Detaching before the hide begins is what limits the popup to one payout: a second press
    // while it closes reaches no listener. Awake alone attaches them, so a later Initialize does
    // not make the buttons answer again.
    RemoveHandlers();
    platform::WeakRef<RateUsPopup> self(this);
    Hide(false, [self] {
        RateUsPopup* popup = self.Get();
        if (popup == nullptr) return;
        popup->balloonWaits_.Clear();
        // Moved out and cleared first, so the callback may call Initialize or bring about the
        // popup's destruction without destroying the function that is running.
        std::function<void()> callback = std::move(popup->closeCallback_);
        popup->closeCallback_ = nullptr;
        if (callback) callback();
    });
}

}  // namespace hw::events
