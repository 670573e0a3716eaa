#include "life/DaySystemController.h"

#include <string>

#include "house/HouseIndexContainer.h"
#include "house/SettingsContainer.h"
#include "life/DayDataCategoriesContainer.h"
#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"
#include "work/RentHouseController.h"

namespace hw::life {

using platform::Preferences;

DaySystemController::DaySystemController(std::shared_ptr<services::AnalyticsController> analytics)
    : analytics_(std::move(analytics)) {
    instance_ = this;
}

DaySystemController::~DaySystemController() {
    if (instance_ == this) instance_ = nullptr;
}

void DaySystemController::Setup() {
    unlockHouseDayNumber_ = PrefsUnlockHouseDayNumber();
    Load();
    SetMaxStepsInDayType();
    onRefresh_.Invoke();
}

void DaySystemController::Load() {
    dayData_ = DayTimeData{};
    const std::string text = Preferences::Current().GetString(kDayTimeDataKey);
    if (text.empty()) return;
    DayTimeData loaded;
    // An unreadable record starts the clock afresh rather than half-filled.
    if (platform::TryParse(text, loaded, nullptr, kDayTimeDataKey)) dayData_ = loaded;
}

void DaySystemController::Save() {
    Preferences::Current().SetString(kDayTimeDataKey, platform::Dump(dayData_));
}

void DaySystemController::SaveStep() {
    const work::RentHouseController* rent = work::RentHouseController::Instance();
    if (rent && rent->IsRentActive()) return;
    Save();
}

void DaySystemController::StepTime() {
    if (dayData_.StepIndex + 1 == dayData_.MaxStepsCount) {
        dayData_.StepIndex = 0;
        if (dayData_.DayTimeType == DayTimeType::Night) {
            ++dayData_.DayNumber;
            dayData_.DayTimeType = DayTimeType::Morning;
            if (analytics_) {
                const int house = house::HouseIndexContainer::Instance().HouseIndex();
                analytics_->SendEvent("new_day", {{"dayNumber", std::to_string(dayData_.DayNumber)},
                                                  {"house", std::to_string(house + 1)}});
            }
        } else {
            dayData_.DayTimeType =
                static_cast<DayTimeType>(static_cast<std::int32_t>(dayData_.DayTimeType) + 1);
        }
        SetMaxStepsInDayType();
    } else {
        // An index already past the count keeps growing; the event selection clamps it before the next step.
        ++dayData_.StepIndex;
    }
    onRefresh_.Invoke();
}

void DaySystemController::SetMaxStepsInDayType() {
    const DayCategoriesData* day = GetCurrentDayCategoryData();
    const CategoryInfo* info = day ? day->GetCategoryInfo(dayData_.DayTimeType) : nullptr;
    dayData_.MaxStepsCount = info ? static_cast<std::int32_t>(info->CategoryTypes.size()) : 0;
}

const DayCategoriesData* DaySystemController::GetCurrentDayCategoryData() const {
    const house::HouseSettings* settings = house::SettingsContainer::Instance().GetSettings(-1);
    const DayDataCategoriesContainer* plan = settings ? settings->dayDataCategoriesContainer.Get() : nullptr;
    return plan ? plan->GetDayCategoriesData(dayData_.DayNumber, unlockHouseDayNumber_) : nullptr;
}

void DaySystemController::SetupLose() {
    dayData_ = DayTimeData{};
    unlockHouseDayNumber_ = house::HouseIndexContainer::Instance().HouseIndex() != 0 ? 1 : 0;
    SetPrefsUnlockHouseDayNumber(unlockHouseDayNumber_);
    SetMaxStepsInDayType();
    Save();
}

void DaySystemController::UnlockHouse() {
    unlockHouseDayNumber_ = dayData_.DayNumber;
    SetPrefsUnlockHouseDayNumber(unlockHouseDayNumber_);
    dayData_.DayTimeType = DayTimeType::Morning;
    dayData_.StepIndex = 0;
    SaveStep();
}

std::int32_t DaySystemController::PrefsUnlockHouseDayNumber() {
    return Preferences::Current().GetInt(kUnlockHouseDayNumberKey, 0);
}

void DaySystemController::SetPrefsUnlockHouseDayNumber(std::int32_t dayNumber) {
    Preferences::Current().SetInt(kUnlockHouseDayNumberKey, dayNumber);
}

}  // namespace hw::life
