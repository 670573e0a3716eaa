/*
 * Looks up work tuning by level, work type or task id, and draws new task ids. RangeStart fixes
 * where each level's ids begin; GetTaskId, GetLevelById and GetTaskDataWithTextById build on it,
 * so an id drawn when a set is made leads back to its level and text later.
 */
#include "work/tasks/WorkTasksContainer.h"

#include "platform/runtime/Random.h"

namespace hw::work {

const TaskLevelTypeData* HouseTasksData::GetLevelData(TaskLevelType level) const {
    for (const TaskLevelTypeData& data : levelsData)
        if (data.taskLevelType == level) return &data;
    return nullptr;
}

const TaskData* WorkTasksData::GetTaskData(TaskLevelType level) const {
    switch (level) {
        case TaskLevelType::Easy:
            return &EasyTaskData;
        case TaskLevelType::Mid:
            return &MidTaskData;
        case TaskLevelType::Hard:
            return &HardTaskData;
        case TaskLevelType::Pro:
            return &ProTaskData;
    }
    return nullptr;
}

// The work type's number plus the text counts of the easier levels. For a work type numbered 100
// with 5 Easy and 4 Mid texts, Easy starts at 100, Mid at 105 and Hard at 109.
int WorkTasksData::RangeStart(TaskLevelType level) const {
    int start = static_cast<int>(WorkType);
    for (int i = 0; i < static_cast<int>(level); ++i)
        start += static_cast<int>(GetTaskData(static_cast<TaskLevelType>(i))->localizedTasksTexts.size());
    return start;
}

int WorkTasksData::GetTaskId(TaskLevelType level) const {
    const TaskData* data = GetTaskData(level);
    if (data == nullptr || data->localizedTasksTexts.empty()) return -1;
    return RangeStart(level) + platform::Random::Range(0, static_cast<int>(data->localizedTasksTexts.size()));
}

std::optional<TaskLevelType> WorkTasksData::GetLevelById(int taskId) const {
    // Tested in level order, so an identifier belongs to the first range that holds it.
    for (int i = 0; i < kTaskLevelCount; ++i) {
        const auto level = static_cast<TaskLevelType>(i);
        const int start = RangeStart(level);
        const int count = static_cast<int>(GetTaskData(level)->localizedTasksTexts.size());
        // The end is exclusive, so a level without texts holds no id.
        if (taskId >= start && taskId < start + count) return level;
    }
    return std::nullopt;
}

const TaskData* WorkTasksData::GetTaskDataWithTextById(int taskId,
                                                       const platform::LocalizedString** text) const {
    const std::optional<TaskLevelType> level = GetLevelById(taskId);
    if (!level) return nullptr;
    const TaskData* data = GetTaskData(*level);
    // If Mid starts at 105, id 106 is the text at index 1 of Mid.
    if (text) *text = &data->localizedTasksTexts[static_cast<std::size_t>(taskId - RangeStart(*level))];
    return data;
}

const WorkTasksData* WorkTasksContainer::GetWorkTasksData(core::WorkType workType) const {
    // A reference that resolves to no data is passed over.
    for (const auto& ref : workTasksData)
        if (const WorkTasksData* data = ref.Get(); data && data->WorkType == workType) return data;
    return nullptr;
}

}  // namespace hw::work
