#include "life/DaySystemController.h"

#include <algorithm>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/house/IRentVisit.h"
#include "core/time/TotalPlayTimeController.h"
#include "house/settings/SettingsContainer.h"
#include "life/DayDataCategoriesContainer.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::life {

using platform::Preferences;

namespace {

bool HasDays(const DayDataCategoriesContainer* plan) {
    return plan &&
           (!plan->daysDataForHouse.dayCategoriesData.empty() || !plan->daysDataForHouse.loopData.empty());
}

// The plan of the house, or, for a house the content gives none (a house index imported or saved by a
// later version), the plan of the nearest house before it that has one: events keep playing.
const DayDataCategoriesContainer* PlanOfHouse(int houseIndex) {
    const house::SettingsContainer& settings = house::SettingsContainer::Instance();
    for (int house = std::min(houseIndex, settings.GetSettingsCount() - 1); house >= 0; --house) {
        const house::HouseSettings* houseSettings = settings.GetSettings(house);
        const DayDataCategoriesContainer* plan =
            houseSettings ? houseSettings->dayDataCategoriesContainer.Get() : nullptr;
        if (HasDays(plan)) return plan;
    }
    return nullptr;
}

// A stored record may hold any integers. The day stays one below the limit so that the day shown
// (DayNumber + 1) and the next day can be counted; the period is one the clock knows. The step index is
// left to the event selection's clamp, which pulls it back into the period's plan.
DayTimeData InRange(DayTimeData data) {
    const DayTimeData read = data;
    data.DayNumber = std::clamp(data.DayNumber, 0, DaySystemController::kLastDayNumber);
    data.DayTimeType = static_cast<core::DayTimeType>(std::clamp(
        static_cast<std::int32_t>(data.DayTimeType), static_cast<std::int32_t>(core::DayTimeType::Morning),
        static_cast<std::int32_t>(core::DayTimeType::Night)));
    if (data.DayNumber != read.DayNumber || data.DayTimeType != read.DayTimeType)
        platform::Log::Warning("[DaySystemController] The stored day " + read.ToString() +
                               " is out of range; the clock goes on from " + data.ToString());
    return data;
}

}  // namespace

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
    Load();
    // The house opened on a day between day 0 and the day after today (a lose in a later house restarts
    // the day before): any other stored day would leave the house without a plan for ever.
    const std::int32_t stored = PrefsUnlockHouseDayNumber();
    unlockHouseDayNumber_ = std::clamp(stored, 0, dayData_.DayNumber + 1);
    if (unlockHouseDayNumber_ != stored)
        platform::Log::Warning(platform::Format(
            "[DaySystemController] The stored unlock day {0} is out of range; the house counts from day {1}",
            stored, unlockHouseDayNumber_));
    SetMaxStepsInDayType();
    onRefresh_.Invoke();
}

void DaySystemController::Load() {
    dayData_ = DayTimeData{};
    const std::string text = Preferences::Current().GetString(kDayTimeDataKey);
    if (text.empty()) return;
    DayTimeData loaded;
    // An unreadable record starts the clock afresh rather than half-filled.
    if (platform::TryParse(text, loaded, nullptr, kDayTimeDataKey)) dayData_ = InRange(loaded);
}

void DaySystemController::Save() {
    Preferences::Current().SetString(kDayTimeDataKey, platform::Dump(dayData_));
}

void DaySystemController::SaveStep() {
    if (core::IRentVisit::IsActive()) return;
    Save();
}

void DaySystemController::StepTime() {
    if (static_cast<std::int64_t>(dayData_.StepIndex) + 1 == dayData_.MaxStepsCount) {
        dayData_.StepIndex = 0;
        if (dayData_.DayTimeType == core::DayTimeType::Night) {
            // The last day repeats rather than overflowing the count.
            dayData_.DayNumber = std::min(platform::SaturatingAdd(dayData_.DayNumber, 1), kLastDayNumber);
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
        dayData_.StepIndex = platform::SaturatingAdd(dayData_.StepIndex, 1);
    }
    onRefresh_.Invoke();
}

void DaySystemController::SetMaxStepsInDayType() {
    const DayCategoriesData* day = GetCurrentDayCategoryData();
    const CategoryInfo* info = day ? day->GetCategoryInfo(dayData_.DayTimeType) : nullptr;
    dayData_.MaxStepsCount = info ? static_cast<std::int32_t>(info->CategoryTypes.size()) : 0;
}

const DayCategoriesData* DaySystemController::GetCurrentDayCategoryData() const {
    const DayDataCategoriesContainer* plan = PlanOfHouse(core::HouseIndexContainer::Instance().HouseIndex());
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
