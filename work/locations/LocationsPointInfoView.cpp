#include "work/locations/LocationsPointInfoView.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "core/time/HmsTimerFormatter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "work/rent/RentSettings.h"

namespace hw::work {

void LocationsPointInfoView::Initialize(const HouseRentSettings& rentData) {
    if (nameLabel) nameLabel->SetText(rentData.localizedLabel.GetLocalizedString());
    if (rentalCollectButtonLabel) rentalCollectButtonLabel->SetText(std::to_string(rentData.TotalIncome()));
}

void LocationsPointInfoView::UpdateRentalProgress(int secondsLeftUntilCollect) {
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

void LocationsPointInfoView::ShowState(const platform::GameObject* state) {
    for (platform::GameObject* group : {collectedState, currentState, lockedState})
        if (group) group->SetActive(group == state);
}

void LocationsPointInfoView::SetCollectedState() {
    ShowState(collectedState);
}

void LocationsPointInfoView::SetCurrentState() {
    ShowState(currentState);
}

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
    isFulled_ = false;
    if (OnCollect) OnCollect();
}

void LocationsPointInfoView::Enter_OnClick() {
    if (OnEnter) OnEnter();
}

}  // namespace hw::work
