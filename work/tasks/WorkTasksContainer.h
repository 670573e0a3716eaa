#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/WorkType.h"
#include "house/settings/SettingsRef.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"
#include "work/tasks/WorkTaskTypes.h"

namespace hw::work {

// How long a task of one level takes and what it pays, in one house.
struct TaskLevelTypeData {
    TaskLevelType taskLevelType = TaskLevelType::Easy;
    float duration = 0;  // seconds
    std::int32_t addMoney = 0;
    std::int32_t rvAddMoney = 0;  // shown on the claim-with-video button

    // A one-person house works twice as fast; read at each call, a running task keeps the value it read.
    float GetDuration(int housePeopleCount) const {
        return housePeopleCount == 1 ? duration * 0.5f : duration;
    }
    // The job-center offer doubles the pay.
    std::int32_t GetAddMoney(bool isJobOfferPurchased) const {
        return isJobOfferPurchased ? addMoney * 2 : addMoney;
    }
};
HW_JSON_RECORD(TaskLevelTypeData, taskLevelType, duration, addMoney, rvAddMoney)

struct HouseTasksData {
    std::vector<TaskLevelTypeData> levelsData;
    float secondsDelayToNewTasks = 0;  // wait between finishing a set and the next one

    const TaskLevelTypeData* GetLevelData(TaskLevelType level) const;
};
HW_JSON_RECORD(HouseTasksData, levelsData, secondsDelayToNewTasks)

// The texts a task of one level can show.
struct TaskData {
    std::vector<platform::LocalizedString> localizedTasksTexts;
    TaskLevelType taskLevelType = TaskLevelType::Easy;
};
HW_JSON_RECORD(TaskData, localizedTasksTexts, taskLevelType)

// One job's tasks (content/settings/WorkTasksData_JOB.json). A task identifier is the work type's number
// plus the text's place in the four levels' texts laid end to end: identifiers are stored in the saved
// sets, so this layout is part of the save format.
struct WorkTasksData {
    core::WorkType WorkType = core::WorkType::None;
    std::int32_t PersonAnimationType = 0;
    TaskData EasyTaskData;
    TaskData MidTaskData;
    TaskData HardTaskData;
    TaskData ProTaskData;

    const TaskData* GetTaskData(TaskLevelType level) const;
    // A new identifier of that level, drawn uniformly among its texts; -1 for a level without texts.
    int GetTaskId(TaskLevelType level) const;
    // The level data of an identifier and its text, or nullptr outside this job's ranges.
    const TaskData* GetTaskDataWithTextById(int taskId,
                                            const platform::LocalizedString** text = nullptr) const;
    // The level whose range holds the identifier.
    std::optional<TaskLevelType> GetLevelById(int taskId) const;

  private:
    int RangeStart(TaskLevelType level) const;
};
HW_JSON_RECORD(WorkTasksData, WorkType, PersonAnimationType, EasyTaskData, MidTaskData, HardTaskData,
               ProTaskData)

// The work tuning of one house (content/settings/WorkTasksContainer_HouseN.json).
struct WorkTasksContainer {
    std::vector<house::SettingsRef<WorkTasksData>> workTasksData;
    HouseTasksData houseTasksData;

    // The first job entry of that work type, or nullptr.
    const WorkTasksData* GetWorkTasksData(core::WorkType workType) const;
    const HouseTasksData& GetHouseTasksData() const { return houseTasksData; }
};
HW_JSON_RECORD(WorkTasksContainer, workTasksData, houseTasksData)

}  // namespace hw::work
