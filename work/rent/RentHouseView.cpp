/*
 * Shows the state of one house's rent: name, hourly income, progress and the sum to collect.
 * Initialize stores the settings and has to come before RefreshProgress, which takes the income
 * from them. RefreshProgress sets the bar at once or slides it there, and both ways finish in
 * RefreshVisualRent, which writes the final amount and picks the full or the normal look.
 */
#include "work/rent/RentHouseView.h"

#include <cmath>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/views/NotificationCounter.h"

namespace hw::work {

namespace {

// Labels that were not assigned are skipped, here and in SetShown.
void SetText(platform::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(platform::Text* label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void RentHouseView::Initialize(const HouseRentSettings& houseRentSettings) {
    houseRentSettings_ = houseRentSettings;
    // The index counts from 0 and the name from 1, so house index 0 is shown as 1.
    SetText(houseNameLabel,
            houseNameLocalized.GetLocalizedString({core::HouseIndexContainer::Instance().HouseIndex() + 1}));
    SetText(incomeLabel, platform::Format(incomeFormat, houseRentSettings_.IncomePerHour()));
}

void RentHouseView::RefreshProgress(int currentRentDuration, int maxRentDuration, bool immediately) {
    // A slide still running would go on writing its old values over the new ones. It is found by
    // its target, which is why the tween below is given the slider as target.
    if (progressSlider) platform::TweenManager::KillAll(progressSlider);
    const std::int32_t income = houseRentSettings_.TotalIncome();
    SetText(collectLabel, collectButtonLocalized.GetLocalizedString({income}));
    // A period of no length counts as finished, which also avoids dividing by zero.
    const float progress = maxRentDuration > 0
                               ? static_cast<float>(currentRentDuration) / static_cast<float>(maxRentDuration)
                               : 1.0f;
    if (immediately || !progressSlider) {
        if (progressSlider) progressSlider->SetValue(progress);
        RefreshVisualRent(currentRentDuration, maxRentDuration);
        return;
    }
    // The bar slides there over a second, the money earned counting along (a half to the even side).
    platform::WeakRef<platform::Slider> slider(progressSlider);
    // The tween may still run when the view or the slider is gone, so its callbacks hold both
    // weakly and check them on each call.
    platform::WeakRef<RentHouseView> self(this);
    auto tween =
        platform::TweenManager::To<float>([slider] { return slider.Get() ? slider.Get()->value() : 0.0f; },
                                          [slider](float value) {
                                              if (platform::Slider* bar = slider.Get()) bar->SetValue(value);
                                          },
                                          progress, 1.0f);
    tween->SetTarget(progressSlider);
    // For example, a bar at 0.25 with an income of 250 gives 62.5 and shows "62/250".
    tween->OnUpdate([self, slider, income] {
        RentHouseView* view = self.Get();
        if (view && slider.Get())
            SetText(view->progressLabel,
                    platform::Format(
                        "{0}/{1}", static_cast<std::int32_t>(std::nearbyint(slider.Get()->value() * income)),
                        income));
    });
    // The fill sprite and the full label change only here, after the slide, so the bar does not
    // look full while it is still moving.
    tween->OnComplete([self, progress, currentRentDuration, maxRentDuration] {
        RentHouseView* view = self.Get();
        if (!view) return;
        if (view->progressSlider) view->progressSlider->SetValue(progress);
        view->RefreshVisualRent(currentRentDuration, maxRentDuration);
    });
}

// Leaves the bar's value and the collect label alone; RefreshProgress sets those.
void RentHouseView::RefreshVisualRent(int currentRentDuration, int maxRentDuration) {
    const std::int32_t income = houseRentSettings_.TotalIncome();
    const double part = maxRentDuration > 0
                            ? static_cast<double>(currentRentDuration) / static_cast<double>(maxRentDuration)
                            : 1.0;
    // The cast drops the fraction: 2 of 3 seconds with an income of 100 shows "66/100".
    SetText(progressLabel, platform::Format("{0}/{1}", static_cast<std::int32_t>(part * income), income));
    // Only equal values count as full: 3599 of 3600 is not, and neither is a duration beyond the
    // maximum, so callers have to keep it within the period.
    const bool full = currentRentDuration == maxRentDuration;
    if (progressSliderFill)
        progressSliderFill->SetSprite(full ? progressSliderFullFill : progressSliderNormalFill);
    SetShown(incomeLabel, !full);
    SetShown(incomeFullLabel, full);
}

void RentHouseView::SetNotificationStatus(int notificationsCount) {
    // The counter never receives a negative number: -2 is passed on as 0.
    if (buyFurnitureNotificationCounter)
        buyFurnitureNotificationCounter->SetNotificationCount(notificationsCount > 0 ? notificationsCount
                                                                                     : 0);
}

}  // namespace hw::work
