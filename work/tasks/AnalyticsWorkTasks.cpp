/*
 * Keeps running work totals in memory and mirrors them to the preferences as one JSON string. Load
 * must run first, because until then the other methods find no data and change nothing. Each claim
 * then updates the totals and saves them at once.
 */
#include "work/tasks/AnalyticsWorkTasks.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::work {

void AnalyticsWorkTasks::Load() {
    auto& prefs = platform::Preferences::Current();
    AnalyticsProgressData data;
    // A failed parse is replaced as a whole, so no half-read totals are kept.
    if (!prefs.HasKey(kPrefsKey) || !platform::TryParse(prefs.GetString(kPrefsKey), data, nullptr, kPrefsKey))
        data = {};
    // Stored data may lack the list; an empty one is put in so that IsMissing does not reject it.
    if (!data.analyticsTasksProgressDatas) data.analyticsTasksProgressDatas.emplace();
    analyticsProgressData_ = std::move(data);
}

// Does nothing before Load, so stored totals are not overwritten with empty ones.
void AnalyticsWorkTasks::Save() const {
    if (analyticsProgressData_)
        platform::Preferences::Current().SetString(kPrefsKey, platform::Dump(*analyticsProgressData_));
}

bool AnalyticsWorkTasks::IsMissing() const {
    if (analyticsProgressData_ && analyticsProgressData_->analyticsTasksProgressDatas) return false;
    platform::Log::Warning(
        "_analyticsProgressData or _analyticsProgressData.analyticsTasksProgressDatas null");
    return true;
}

void AnalyticsWorkTasks::AddMoneyAndCompleteTask(TaskLevelType taskLevelType, std::int32_t addMoney) {
    if (IsMissing()) return;
    auto& levels = *analyticsProgressData_->analyticsTasksProgressDatas;
    AnalyticsTasksProgressData* entry = nullptr;
    for (AnalyticsTasksProgressData& level : levels)
        if (level.taskLevelType == taskLevelType) entry = &level;
    // A level's first claim adds its entry at 0, and the increment below makes it 1.
    if (entry == nullptr) entry = &levels.emplace_back(AnalyticsTasksProgressData{taskLevelType, 0});
    ++entry->completedCount;
    analyticsProgressData_->sumMoney += addMoney;
    Save();
}

std::int32_t AnalyticsWorkTasks::GetCompletedTaskLevelTypesCount(TaskLevelType taskLevelType) const {
    if (IsMissing()) return 0;
    for (const AnalyticsTasksProgressData& level : *analyticsProgressData_->analyticsTasksProgressDatas)
        if (level.taskLevelType == taskLevelType) return level.completedCount;
    return 0;
}

std::int32_t AnalyticsWorkTasks::GetSumMoney() const {
    return IsMissing() ? 0 : analyticsProgressData_->sumMoney;
}

}  // namespace hw::work
