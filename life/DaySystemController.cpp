#include "life/DaySystemController.h"

#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/house/IRentVisit.h"
#include "core/time/TotalPlayTimeController.h"
#include "house/settings/SettingsContainer.h"
#include "life/DayDataCategoriesContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::life {

using platform::Preferences;

DaySystemController::DaySystemController(std::shared_ptr<services::AnalyticsController> analytics)
    : analytics_(std::move(analytics)) {
    instance_ = this;
    core::IDayClock::Publish(this);
    events::IEventDayClock::Publish(this);
}

DaySystemController::~DaySystemController() {
    if (instance_ == this) instance_ = nullptr;
    core::IDayClock::Withdraw(this);
    events::IEventDayClock::Withdraw(this);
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
    if (core::IRentVisit::IsActive()) return;
    Save();
}

void DaySystemController::StepTime() {
    if (dayData_.StepIndex + 1 == dayData_.MaxStepsCount) {
        dayData_.StepIndex = 0;
        if (dayData_.DayTimeType == core::DayTimeType::Night) {
            ++dayData_.DayNumber;
            dayData_.DayTimeType = core::DayTimeType::Morning;
            if (analytics_) {
                const int house = core::HouseIndexContainer::Instance().HouseIndex();
                analytics_->RecordNewDay(dayData_.DayNumber, house, core::TotalPlayTimeController::Current());
            }
        } else {
            dayData_.DayTimeType =
                static_cast<core::DayTimeType>(static_cast<std::int32_t>(dayData_.DayTimeType) + 1);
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
    unlockHouseDayNumber_ = core::HouseIndexContainer::Instance().HouseIndex() != 0 ? 1 : 0;
    SetPrefsUnlockHouseDayNumber(unlockHouseDayNumber_);
    SetMaxStepsInDayType();
    Save();
}

void DaySystemController::UnlockHouse() {
    unlockHouseDayNumber_ = dayData_.DayNumber;
    SetPrefsUnlockHouseDayNumber(unlockHouseDayNumber_);
    dayData_.DayTimeType = core::DayTimeType::Morning;
    dayData_.StepIndex = 0;
    SaveStep();
}

std::int32_t DaySystemController::PrefsUnlockHouseDayNumber() {
    return Preferences::Current().GetInt(kUnlockHouseDayNumberKey, 0);
}

void DaySystemController::SetPrefsUnlockHouseDayNumber(std::int32_t dayNumber) {
    Preferences::Current().SetInt(kUnlockHouseDayNumberKey, dayNumber);
}

events::ActionCategoryType DaySystemController::GetActionCategory() {
    const DayCategoriesData* plan = GetCurrentDayCategoryData();
    const CategoryInfo* info = plan ? plan->GetCategoryInfo(dayData_.DayTimeType) : nullptr;
    if (info == nullptr || info->CategoryTypes.empty()) {
        platform::Log::Error("[GraphsActionSystem] The day plan has no categories for this part of the day");
        return events::ActionCategoryType::None;
    }
    const int count = static_cast<int>(info->CategoryTypes.size());
    if (dayData_.StepIndex < 0 || dayData_.StepIndex >= count) {
        platform::Log::Error(platform::Format("stepIndex: {0}, in day count: {1} dayData.MaxStepsCount: {2}",
                                              dayData_.StepIndex, count, dayData_.MaxStepsCount));
        dayData_.StepIndex = count - 1;
        dayData_.MaxStepsCount = count;
    }
    return info->CategoryTypes[static_cast<std::size_t>(dayData_.StepIndex)];
}

}  // namespace hw::life
