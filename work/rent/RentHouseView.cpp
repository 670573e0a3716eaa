#include "work/rent/RentHouseView.h"

#include <cmath>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/views/NotificationCounter.h"

namespace hw::work {

namespace {

void SetText(platform::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(platform::Text* label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void RentHouseView::Initialize(const HouseRentSettings& houseRentSettings) {
    houseRentSettings_ = houseRentSettings;
    SetText(houseNameLabel,
            houseNameLocalized.GetLocalizedString({core::HouseIndexContainer::Instance().HouseIndex() + 1}));
    SetText(incomeLabel, platform::Format(incomeFormat, houseRentSettings_.IncomePerHour()));
}

void RentHouseView::RefreshProgress(int currentRentDuration, int maxRentDuration, bool immediately) {
    (void)immediately;  // the bar moves to its place at once
    SetText(collectLabel, collectButtonLocalized.GetLocalizedString({houseRentSettings_.TotalIncome()}));
    const float progress = maxRentDuration > 0
                               ? static_cast<float>(currentRentDuration) / static_cast<float>(maxRentDuration)
                               : 1.0f;
    if (progressSlider) progressSlider->SetValue(progress);
    RefreshVisualRent(currentRentDuration, maxRentDuration);
}

void RentHouseView::RefreshVisualRent(int currentRentDuration, int maxRentDuration) {
    const std::int32_t income = houseRentSettings_.TotalIncome();
    const double part = maxRentDuration > 0
                            ? static_cast<double>(currentRentDuration) / static_cast<double>(maxRentDuration)
                            : 1.0;
    SetText(progressLabel, platform::Format("{0}/{1}", static_cast<std::int32_t>(part * income), income));
    const bool full = currentRentDuration == maxRentDuration;
    if (progressSliderFill)
        progressSliderFill->SetSprite(full ? progressSliderFullFill : progressSliderNormalFill);
    SetShown(incomeLabel, !full);
    SetShown(incomeFullLabel, full);
}

void RentHouseView::SetNotificationStatus(int notificationsCount) {
    if (buyFurnitureNotificationCounter)
        buyFurnitureNotificationCounter->SetNotificationCount(notificationsCount > 0 ? notificationsCount
                                                                                     : 0);
}

}  // namespace hw::work
