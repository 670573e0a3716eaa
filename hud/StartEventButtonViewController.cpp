/*
 * Takes a press through click feedback, payment and the event, and keeps the reward badge up to
 * date. After the feedback the event plays at once if the energy feature is off or the payment
 * succeeds; otherwise the energy popup opens, and a rewarded close tries the payment again.
 * paidForPress_ carries the amount paid to ProcessStory, which refunds it when nothing plays.
 * Separately, RefreshRewards shows either the reward count or a countdown that ticks each second
 * and gives way to the count when no time is left.
 */
#include "hud/StartEventButtonViewController.h"

#include "platform/ui/LocalizedString.h"

#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "events/GraphRewardsController.h"
#include "events/GraphsActionSystemController.h"
#include "hud/StartEventButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/EnergyController.h"
#include "shop/popup/EnergyPopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {

void StartEventButtonViewController::Construct(
    std::shared_ptr<core::UIButtonManager> buttonManager,
    std::shared_ptr<progression::EnergyController> energyController,
    std::shared_ptr<ui::PopupManager> popupManager,
    std::shared_ptr<events::GraphsActionSystemController> graphsController,
    std::shared_ptr<events::GraphRewardsController> graphRewards) {
    buttonManager_ = std::move(buttonManager);
    energyController_ = std::move(energyController);
    popupManager_ = std::move(popupManager);
    graphsController_ = std::move(graphsController);
    graphRewards_ = std::move(graphRewards);
}

// Taps are taken while the button is shown: a tap can come before the first frame after the HUD appears.
void StartEventButtonViewController::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener, which would make one tap
    // count as two presses.
    if (clickListening_ || !startEventButtonView || !startEventButtonView->Button) return;
    // Remembered apart from the view's field, so OnDisable removes the listener from the very
    // button that got it, or skips a button that is already gone.
    listenedButton_ = startEventButtonView->Button;
    clickListener_ = startEventButtonView->Button->onClick().AddListener([this] { OnButtonClicked(); });
    clickListening_ = true;
}

void StartEventButtonViewController::OnDisable() {
    if (!clickListening_) return;
    if (platform::Button* button = listenedButton_.Get()) button->onClick().RemoveListener(clickListener_);
    clickListening_ = false;
}

void StartEventButtonViewController::Start() {
    if (graphRewards_)
        rewardsListener_ = graphRewards_->OnRefreshProgress().Add([this] { RefreshRewards(); });
    listening_ = true;
    RefreshRewards();
}

void StartEventButtonViewController::OnDestroy() {
    // Harmless after an ordinary disable: clickListening_ is false by then and the call returns at
    // once.
    OnDisable();
    if (listening_ && graphRewards_) graphRewards_->OnRefreshProgress().Remove(rewardsListener_);
    listening_ = false;
    // The tick captures a plain this, so it must not outlive the controller.
    countdownTick_.Dispose();
    countdownRunning_ = false;
}

void StartEventButtonViewController::OnButtonClicked() {
    startEventButtonView->StopBounceAnimation();
    // The feedback manager receives a callback that holds the controller weakly; a call after its
    // destruction does nothing.
    platform::WeakRef<StartEventButtonViewController> self(this);
    auto afterFeedback = [self] {
        if (StartEventButtonViewController* controller = self.Get()) controller->AfterClickFeedback();
    };
    // Without a manager the press goes on at once, just without feedback.
    if (!buttonManager_) {
        afterFeedback();
        return;
    }
    buttonManager_->OnClick(&startEventButtonView->Button->transform(), afterFeedback,
                            core::HapticTypes::Selection, 1);
}

void StartEventButtonViewController::AfterClickFeedback() {
    // The payment stands last on purpose: with the feature off it is never tried, paidForPress_
    // stays 0 and ProcessStory has nothing to refund.
    if (!energyController_ || !energyController_->IsFeatureEnabled() || TryPayForStory()) {
        ProcessStory();
        return;
    }
    WaitForEnergyPopup();
}

bool StartEventButtonViewController::TryPayForStory() {
    const platform::Vector3 claimPos = startEventButtonView && startEventButtonView->Button
                                           ? startEventButtonView->Button->transform().position()
                                           : platform::Vector3::Zero();
    // Read before paying, so the refund matches the price as it stood when the energy was taken.
    const std::int32_t cost = energyController_->StoryCost();
    if (!energyController_->TryContinueStory(claimPos, false, {})) return false;
    paidForPress_ = cost;
    return true;
}

// Energy is short: the energy popup may grant one event's worth; then the press goes on by itself.
void StartEventButtonViewController::WaitForEnergyPopup() {
    if (!popupManager_) return;
    shop::EnergyPopup* popup = popupManager_->ShowPopup<shop::EnergyPopup>();
    if (popup == nullptr) return;
    platform::WeakRef<StartEventButtonViewController> self(this);
    platform::WeakRef<shop::EnergyPopup> popupRef(popup);
    // The listener needs its own id to unsubscribe, but the id exists only once SubscribeOnClose
    // has returned; the shared holder lets it be filled in afterwards.
    auto closeId = std::make_shared<ui::BaseView::EventId>(0);
    *closeId = popup->SubscribeOnClose([self, popupRef, closeId] {
        shop::EnergyPopup* closed = popupRef.Get();
        if (closed == nullptr) return;
        // Removed before anything else, so that a later close of the same popup can't carry this
        // press on a second time.
        closed->UnsubscribeOnClose(*closeId);
        StartEventButtonViewController* controller = self.Get();
        // Closed without a reward, the press ends here with nothing paid.
        if (controller == nullptr || !closed->Rewarded()) return;
        // If the energy is still short, the press ends quietly; no second popup opens.
        if (controller->TryPayForStory()) controller->ProcessStory();
    });
}

void StartEventButtonViewController::ProcessStory() {
    // Taken and cleared before the event plays, so one payment can't be refunded twice. A press
    // that paid 5 gets 5 back if nothing plays; a call that no payment preceded finds 0 and
    // refunds nothing.
    const std::int32_t paid = std::exchange(paidForPress_, 0);
    const bool played = graphsController_ && graphsController_->SelectGraphAndPlay();
    // A press that found no event costs nothing.
    if (!played && paid > 0 && energyController_) energyController_->RefundStory(paid);
}

void StartEventButtonViewController::SetRewardsActivityForTutorial(bool isActive) {
    if (activeRewardNotificationRoot) activeRewardNotificationRoot->SetActive(isActive);
}

void StartEventButtonViewController::ShowRewardCounter() {
    if (activeRewardNotificationRoot) activeRewardNotificationRoot->SetActive(true);
    if (waitingForRewardNotificationRoot) waitingForRewardNotificationRoot->SetActive(false);
    if (activeRewardsLabel && graphRewards_) {
        // Says what it counts: the gifts of the event reward track won in this round of it.
        activeRewardsLabel->SetText(
            platform::LocalizedString("UITable", "go_button_rewards")
                .GetLocalizedString({graphRewards_->GetRewardIndexInRound(),
                                     static_cast<int>(graphRewards_->GetCurrentRewardsGroup().size())}));
    }
}

namespace {

// Hours, minutes and seconds of the time left; whole days are not shown.
std::string CountdownText(float secondsLeft) {
    // 3725 seconds give 01:02:05, and 90000 seconds, a day and an hour, give 01:00:00.
    const platform::TimeSpan left = platform::TimeSpan::FromSeconds(secondsLeft);
    return platform::Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

void StartEventButtonViewController::RefreshRewards() {
    float secondsLeft = 0;
    // A countdown still running is not stopped here: its next tick finds no time left and ends it.
    if (!graphRewards_ || !graphRewards_->TryGetRemainingTime(secondsLeft)) {
        ShowRewardCounter();
        return;
    }
    // The running countdown reads the time anew on each tick, so a refresh has nothing to add and
    // must not subscribe again.
    if (countdownRunning_) return;
    if (activeRewardNotificationRoot) activeRewardNotificationRoot->SetActive(false);
    if (waitingForRewardNotificationRoot) waitingForRewardNotificationRoot->SetActive(true);
    // Set now, as the first tick comes only after a second.
    if (waitingForRewardsLabel) waitingForRewardsLabel->SetText(CountdownText(secondsLeft));
    countdownRunning_ = true;
    countdownTick_ = platform::Observables::Interval(1.0, true).Subscribe([this] { TickCountdown(); });
}

void StartEventButtonViewController::TickCountdown() {
    float secondsLeft = 0;
    // Asks for the time left instead of subtracting a second, so late ticks cause no drift.
    if (graphRewards_ && graphRewards_->TryGetRemainingTime(secondsLeft)) {
        if (waitingForRewardsLabel) waitingForRewardsLabel->SetText(CountdownText(secondsLeft));
        return;
    }
    // The tick ends its own subscription; with the flag cleared, a later RefreshRewards can start
    // a new countdown.
    countdownTick_.Dispose();
    countdownRunning_ = false;
    ShowRewardCounter();
}

}  // namespace hw::hud
