/*
 * Draws the work button from values it is given; it decides nothing about which look fits. Each
 * setter for a look switches through UpdateState if the look is new, then writes its numbers and
 * says whether the badge may show. Lock, count and badge permission are stored apart and combined
 * in SetNotificationActivity, so they can change in any order.
 */
#include "work/popup/WorkButtonView.h"

#include <cstdio>
#include <string>

#include "core/localization/LocalizationUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/views/LockedFeatureView.h"

namespace hw::work {

namespace {

// Skips an unchanged text, since the timed looks are written again on every tick.
void SetText(platform::Text* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

// "HH:MM:SS" of the hours, minutes and seconds of the time (whole days are not shown).
std::string Clock(double seconds) {
    // Negative time counts as zero. 90061 seconds are 25 hours, 1 minute and 1 second and give
    // "01:01:01".
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60,
                  whole % 60);
    return text;
}

// "{0}" of the table text replaced by the value.
std::string Fill(const char* entry, const std::string& value) {
    // Only the first placeholder is replaced; a text without one is returned as it is.
    std::string text = core::LocalizationUtils::GetLocalizedText("UITable", entry);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

WorkButtonView::~WorkButtonView() {
    // The tween must not go on after its view is gone.
    if (colorTween_) colorTween_->Kill();
}

void WorkButtonView::SetUnlocked(bool unlocked) {
    isUnlocked_ = unlocked;
    if (lockedRoot) lockedRoot->SetActive(!unlocked);
    if (Button) Button->SetInteractable(unlocked);
    if (lockedFeatureView) unlocked ? lockedFeatureView->SetUnlocked() : lockedFeatureView->SetLocked();
    // The lock masks the count, so the badge is worked out again from the stored number.
    SetNotificationActivity(count_);
}

void WorkButtonView::UpdateState(WorkButtonState state) {
    state_ = state;
    const WorkButtonStateData* shown = nullptr;
    for (const WorkButtonStateData& entry : states) {
        if (entry.StateRoot) entry.StateRoot->SetActive(entry.State == state);
        if (entry.State == state) shown = &entry;
    }
    // With no entry for the state, every state root is now off and the background and colours stay
    // as they were.
    if (shown == nullptr) return;
    if (background) {
        background->SetEnabled(!shown->BackgroundSprite.empty());
        background->SetSprite(shown->BackgroundSprite);
    }
    if (titleHolder) titleHolder->SetColor(shown->TitleHolderColor);
    // An earlier fade is stopped first, or two tweens would set the same colour. The new one
    // starts from the colour on screen, so an interrupted fade continues without a jump.
    if (colorTween_) colorTween_->Kill();
    colorTween_.reset();
    if (background == nullptr) return;
    platform::WeakRef<platform::Image> ref(background);
    colorTween_ =
        platform::TweenManager::To<platform::Color>([ref] { return ref ? ref->color() : platform::Color{}; },
                                                    [ref](platform::Color c) {
                                                        if (ref) ref->SetColor(c);
                                                    },
                                                    shown->BackgroundColor, kColorSeconds);
    colorTween_->SetLink(ref);
}

void WorkButtonView::SetOnResetState(double remainingSeconds) {
    // The check matters for the looks refreshed each second: without it every tick would restart
    // the colour fade.
    if (state_ != WorkButtonState::OnReset) UpdateState(WorkButtonState::OnReset);
    SetText(onResetTimeLabel, Clock(remainingSeconds));
    SetBadgeShown(false);
}

void WorkButtonView::SetReadyToTakeState(int potentialIncome) {
    if (state_ != WorkButtonState::ReadyToTake) UpdateState(WorkButtonState::ReadyToTake);
    SetText(readyToTakeLabel, Fill("work_button_ready_to_take", std::to_string(potentialIncome)));
    // The only look that permits the badge; the other four turn it off.
    SetBadgeShown(true);
}

void WorkButtonView::SetInProgressState(float progress, double remainDuration) {
    if (state_ != WorkButtonState::InProgress) UpdateState(WorkButtonState::InProgress);
    SetText(inProgressTimeLabel, Clock(remainDuration));
    if (inProgressFill) inProgressFill->SetFillAmount(progress);
    SetBadgeShown(false);
}

void WorkButtonView::SetReadyToClaimState(int claimAmount) {
    if (state_ != WorkButtonState::ReadyToClaim) UpdateState(WorkButtonState::ReadyToClaim);
    SetText(readyToClaimLabel,
            core::LocalizationUtils::GetLocalizedText("UITable", "work_button_ready_to_claim") + " $" +
                std::to_string(claimAmount));
    SetBadgeShown(false);
}

void WorkButtonView::SetLookForJobState() {
    if (state_ != WorkButtonState::LookForJob) UpdateState(WorkButtonState::LookForJob);
    SetBadgeShown(false);
}

void WorkButtonView::SetNotificationActivity(int count) {
    // Stored even while hidden: a count of 3 that arrives under the lock appears as soon as the
    // button is unlocked.
    count_ = count;
    const int shown = isUnlocked_ ? count : 0;
    if (badgeLabel == nullptr) return;
    platform::GameObject& badge = badgeRoot ? *badgeRoot : badgeLabel->gameObject();
    badge.SetActive(badgeShown_ && shown > 0);
    if (shown > 0) SetText(badgeLabel, std::to_string(shown));
}

void WorkButtonView::SetBadgeShown(bool shown) {
    badgeShown_ = shown;
    SetNotificationActivity(count_);
}

void WorkButtonView::Show(bool immediately, Callback callback) {
    ui::BaseView::Show(immediately, [this, callback] {
        // Presses are accepted again only once showing has finished, while Hide refuses them from
        // its start. A locked button stays off in both.
        if (isUnlocked_ && Button) Button->SetInteractable(true);
        if (callback) callback();
    });
}

void WorkButtonView::Hide(bool immediately, Callback callback) {
    if (isUnlocked_ && Button) Button->SetInteractable(false);
    ui::BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::work
