/*
 * Fills and drives one house card: its name, picture, price, rent countdown, visual state and the
 * two button presses. Initialize comes first and binds the data; UpdateRentalProgress then sets
 * isFulled_, which decides whether Collect_OnClick hands a press on to OnCollect. The creator of
 * the card sets OnCollect and OnEnter, and both may stay empty. The state groups are switched
 * through ShowState, so showing one hides the others.
 */
#include "work/locations/LocationsPointInfoView.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "core/time/HmsTimerFormatter.h"
#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "work/rent/RentSettings.h"

namespace hw::work {

namespace {

constexpr platform::Vector3 kPressPunch{0.5f, 0.7f, 0.5f};
constexpr float kPressPunchDuration = 0.2f;

// Returns the punch so that a caller can attach its own completion step, as Enter_OnClick does.
std::shared_ptr<platform::PunchTweener> PunchPress(platform::Transform& button) {
    auto punch = platform::TransformTweens::PunchScale(button, kPressPunch, kPressPunchDuration, 10, 1);
    punch->SetEase(platform::Ease::OutBack);
    return punch;
}

void SetScaleOne(platform::GameObject* object) {
    if (object) object->transform().SetLocalScale(platform::Vector3::One());
}

}  // namespace

void LocationsPointInfoView::Initialize(const HouseRentSettings& rentData, bool leftSide) {
    // Dropping the old bindings first keeps a repeated call from binding each label twice.
    labelBindings_.Clear();
    for (platform::Text* label :
         {lockedStateNameLabel, currentStateNameLabel, nextStateNameLabel, collectedStateNameLabel})
        if (label) labelBindings_.Add(core::TextLabelExtensions::BindTo(rentData.localizedLabel, label));
    for (platform::Image* icon : {currentStateIcon, nextStateIcon, collectedStateIcon})
        if (icon) icon->SetSprite(rentData.icon);
    if (rentalCollectButtonLabel) rentalCollectButtonLabel->SetText(std::to_string(rentData.TotalIncome()));
    if (!leftSide) return;
    if (root) {
        // The offset is negated from where the root stands now: 120 becomes -120, and a second
        // left-side call would bring it back to 120. Call this once per card.
        const platform::Vector2 at = root->anchoredPosition();
        root->SetAnchoredPosition({-at.x, at.y});
    }
    for (platform::GameObject* part :
         {commonRandomTrees, premiumRandomTrees, lockedState, currentState, nextState, collectedState}) {
        SetScaleOne(part);
        // The first child is reset along with its part, since a child keeps its own local scale
        // when the parent's changes.
        if (part && part->transform().childCount() > 0)
            SetScaleOne(&part->transform().GetChild(0)->gameObject());
    }
    SetScaleOne(currentCheckIcon);
}

void LocationsPointInfoView::UpdateRentalProgress(int secondsLeftUntilCollect) {
    // Three cases: 0 is a ready rent with the enabled button, 90 shows a minute and a half with
    // the disabled button, and -1 shows the disabled button without a time.
    isFulled_ = secondsLeftUntilCollect == 0;
    if (timeUntilCollectLabel) {
        static const core::HmsTimerFormatter formatter;
        // A house without a timer (below 0) shows no time.
        timeUntilCollectLabel->gameObject().SetActive(secondsLeftUntilCollect > 0);
        if (secondsLeftUntilCollect > 0)
            timeUntilCollectLabel->SetText(
                formatter.Format(platform::TimeSpan::FromSeconds(secondsLeftUntilCollect)));
    }
    if (enabledCollectButtonRoot) enabledCollectButtonRoot->SetActive(isFulled_);
    if (disabledCollectButtonRoot) disabledCollectButtonRoot->SetActive(!isFulled_);
}

void LocationsPointInfoView::UpdateVisualState(bool isPremium) {
    if (collectedBackImage)
        collectedBackImage->SetSprite(isPremium ? collectedBackPremiumSprite : collectedBackCommonSprite);
    if (lockedBackImage)
        lockedBackImage->SetSprite(isPremium ? lockedBackPremiumSprite : lockedBackCommonSprite);
    if (lockImage) lockImage->SetSprite(isPremium ? premiumLockSprite : commonLockSprite);
    if (currentNowHereLabel)
        currentNowHereLabel->SetColor(isPremium ? premiumNawHereColor : commonNawHereColor);
    if (glowImage) glowImage->SetColor(isPremium ? premiumGlowColor : commonGlowColor);
    if (commonRandomTrees) commonRandomTrees->SetActive(!isPremium);
    if (premiumRandomTrees) premiumRandomTrees->SetActive(isPremium);
}

// Groups are matched by pointer, so passing null for an unassigned state turns off every group
// that exists.
void LocationsPointInfoView::ShowState(const platform::GameObject* state) {
    for (platform::GameObject* group : {collectedState, currentState, nextState, lockedState})
        if (group) group->SetActive(group == state);
}

void LocationsPointInfoView::SetCollectedState() {
    ShowState(collectedState);
}

void LocationsPointInfoView::SetCurrentState() {
    ShowState(currentState);
}

// Uses the locked group, so a later house looks locked; nextState gets its label and icon in
// Initialize but is not shown from here.
void LocationsPointInfoView::SetNextState() {
    ShowState(lockedState);
}

void LocationsPointInfoView::Collect_OnClick() {
    if (!isFulled_) {
        // Pressed before the rent is ready: pays nothing.
        if (core::UIButtonManager* buttons = core::UIButtonManager::Instance();
            buttons && timeUntilCollectLabel)
            buttons->OnInvalidTimerClick(timeUntilCollectLabel);
        return;
    }
    // Cleared before the handler runs, so a second press pays nothing until UpdateRentalProgress
    // reports 0 again, and a progress update made inside OnCollect is not overwritten afterwards.
    isFulled_ = false;
    if (OnCollect) OnCollect();
    if (collectButtonAnimation) PunchPress(collectButtonAnimation->transform());
}

void LocationsPointInfoView::Enter_OnClick() {
    if (visitButton == nullptr) {
        if (OnEnter) OnEnter();
        return;
    }
    // Entering waits for the punch to end, and the card may be destroyed by then, hence the weak
    // reference in place of this.
    platform::WeakRef<LocationsPointInfoView> self(this);
    PunchPress(visitButton->transform())->OnComplete([self] {
        LocationsPointInfoView* card = self.Get();
        if (card == nullptr) return;
        if (card->visitButton) card->visitButton->transform().SetLocalScale(platform::Vector3::Zero());
        if (card->OnEnter) card->OnEnter();
    });
}

platform::Transform* LocationsPointInfoView::CollectMoneyButtonPoint() const {
    return collectButtonAnimation ? &collectButtonAnimation->transform() : nullptr;
}

platform::Transform* LocationsPointInfoView::VisitButtonTransform() const {
    return visitButton ? &visitButton->transform() : nullptr;
}

void LocationsPointInfoView::OnEnable() {
    if (collectButtonAnimation) collectButtonAnimation->transform().SetLocalScale(platform::Vector3::One());
    if (visitButton) visitButton->transform().SetLocalScale(platform::Vector3::One());
}

}  // namespace hw::work
