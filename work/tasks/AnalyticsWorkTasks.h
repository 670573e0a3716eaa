#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/Json.h"
#include "work/tasks/WorkTaskTypes.h"

namespace hw::work {

struct AnalyticsTasksProgressData {
    TaskLevelType taskLevelType = TaskLevelType::Easy;
    std::int32_t completedCount = 0;
};
HW_JSON_RECORD(AnalyticsTasksProgressData, taskLevelType, completedCount)

struct AnalyticsProgressData {
    std::int32_t sumMoney = 0;
    std::optional<std::vector<AnalyticsTasksProgressData>> analyticsTasksProgressDatas;
};
HW_JSON_RECORD(AnalyticsProgressData, sumMoney, analyticsTasksProgressDatas)

// The running totals the "job_task" event carries ("AnalyticsWorkTasks"): claims per level and all the
// money work has paid. Survives a lose.
class AnalyticsWorkTasks {
  public:
    static constexpr const char* kPrefsKey = "AnalyticsWorkTasks";

    void Initialize() { Load(); }
    void Load();
    void Save() const;

    void AddMoneyAndCompleteTask(TaskLevelType taskLevelType, std::int32_t addMoney);
    std::int32_t GetCompletedTaskLevelTypesCount(TaskLevelType taskLevelType) const;
    std::int32_t GetSumMoney() const;

  private:
    bool IsMissing() const;

    std::optional<AnalyticsProgressData> analyticsProgressData_;
};

}  // namespace hw::work
