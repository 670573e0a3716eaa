/*
 * Fills the login calendar and switches its states. Initialize has to build the day views before
 * SetupViewsProgressState can mark them, while SetClaimAvailable and SetupTimer swap the claim
 * button for the countdown that SetTime feeds. Show and Hide both lock the buttons first, and only
 * a completed Show unlocks them.
 */
#include "progression/daily_login/DailyLoginPopup.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/daily_login/DailyLoginRewardView.h"
#include "progression/daily_login/DailyLoginRewardsContainer.h"

namespace hw::progression {

void DailyLoginPopup::Awake() {
    BasePopup::Awake();
    for (platform::Button* close : closeButtons) {
        if (close == nullptr) continue;
        closeListeners_.push_back(close->onClick().AddListener([this, close] {
            if (core::UIButtonManager* buttons = core::UIButtonManager::Instance()) buttons->OnClick(*close);
            Hide();
        }));
    }
}

void DailyLoginPopup::OnDestroy() {
    for (std::size_t i = 0; i < closeButtons.size() && i < closeListeners_.size(); ++i)
        if (closeButtons[i]) closeButtons[i]->onClick().RemoveListener(closeListeners_[i]);
    closeListeners_.clear();
}

void DailyLoginPopup::Initialize(const DailyLoginRewardsContainer& container) {
    // A repeated call starts over, so the old views are destroyed before the pointers to them are
    // dropped.
    for (DailyLoginRewardView* view : rewardViews_) platform::GameObject::Destroy(&view->gameObject());
    rewardViews_.clear();
    const auto& days = container.DailyLoginRewardsData;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // With seven days, indexes 0 to 5 use the common template and 6 the last one; a single day
        // counts as the last.
        const bool last = i + 1 == days.size();
        const ViewBuilder& builder = last ? LastRewardViewTemplate : RewardViewTemplate;
        platform::Transform* root = last ? lastViewRoot : commonViewsRoot;
        DailyLoginRewardView* view = builder && root ? builder(*root) : nullptr;
        if (view == nullptr) continue;
        view->Initialize(days[i], days[i].sprite, static_cast<std::int32_t>(i) + 1);
        // Replaces the builder's own name, which counts children of the parent: the last day sits
        // alone under its root and would otherwise be Day1 instead of Day7.
        view->gameObject().SetName("Day" + std::to_string(i + 1));
        rewardViews_.push_back(view);
    }
}

void DailyLoginPopup::SetupViewsProgressState(std::int32_t currentDayNumber, std::int32_t availableReward) {
    // Days count from 0 here, unlike the number on the label. With currentDayNumber 2, views 0 and
    // 1 look claimed; an availableReward of 2 then gives view 2 the due look, and -1 matches no
    // view. SetupProgressState goes first because it hides the due look.
    for (std::size_t i = 0; i < rewardViews_.size(); ++i) {
        const auto day = static_cast<std::int32_t>(i);
        rewardViews_[i]->SetupProgressState(day, currentDayNumber);
        if (day == availableReward) rewardViews_[i]->SetupAvailableReward();
    }
}

void DailyLoginPopup::SetClaimAvailable() {
    if (claimButtonRoot) claimButtonRoot->SetActive(true);
    if (timerRoot) timerRoot->SetActive(false);
}

void DailyLoginPopup::SetupTimer() {
    if (claimButtonRoot) claimButtonRoot->SetActive(false);
    if (timerRoot) timerRoot->SetActive(true);
}

void DailyLoginPopup::SetTime(platform::TimeSpan remaining) {
    if (timeToNextDayLabel == nullptr) return;
    // Hours, minutes and seconds parts: a countdown never runs past a day.
    timeToNextDayLabel->SetText(platform::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(),
                                                 remaining.Minutes(), remaining.Seconds()));
}

void DailyLoginPopup::SetButtonsInteractable(bool interactable) {
    for (platform::Button* close : closeButtons)
        if (close) close->SetInteractable(interactable);
    if (ClaimButton) ClaimButton->SetInteractable(interactable);
}

void DailyLoginPopup::Show(bool immediately, Callback callback) {
    SetButtonsInteractable(false);
    // The buttons come back when the base popup reports completion, just before the caller's
    // callback, which may be empty.
    BasePopup::Show(immediately, [this, callback = std::move(callback)] {
        SetButtonsInteractable(true);
        if (callback) callback();
    });
}

void DailyLoginPopup::Hide(bool immediately, Callback callback) {
    SetButtonsInteractable(false);
    BasePopup::Hide(immediately, std::move(callback));
}

}  // namespace hw::progression
