#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "work/tasks/WorkTaskTypes.h"

namespace hw::work {

struct TaskInfo {
    int taskId = 0;
    TaskStatusType taskStatusType = TaskStatusType::None;
};

struct QuizInfo {
    int lastQuizIndex = -1;  // the quiz of the previous set
    int quizIndex = -1;      // in the quiz list of the person's work type
    QuizStatusType taskStatusType = QuizStatusType::None;
};

// One person's work: the current set of four tasks (absent while the person waits for the next set) and
// its quiz. Instants are the device's local time.
struct WorkTaskProcessData {
    platform::DateTime activeTaskStartDateTime = platform::DateTime::MinValue();
    int houseIndexStartedTaskIn = -1;  // whose work settings apply; -1 is the current house
    int personId = 0;
    QuizInfo quizInfo;
    std::optional<std::vector<TaskInfo>> tasksInfo;
    platform::DateTime lastCompleteDateTime = platform::DateTime::MinValue();

    TaskInfo* FindTask(int taskId);
    const TaskInfo* FindTask(int taskId) const {
        return const_cast<WorkTaskProcessData*>(this)->FindTask(taskId);
    }
};

// The records of every person; a deque, so that a record in hand stays where it is while one is added.
using WorkTaskRecords = std::deque<WorkTaskProcessData>;

// The stored form of "WorkTasksData": a JSON array of the records, each status as {"Value":n,"HasValue":true}
// and each instant as local ISO 8601 text with its offset (the minimum date without fraction or offset).
std::string WriteWorkTasksData(const WorkTaskRecords& records);
// Nullopt for text that is not such an array; a record with a field of the wrong shape keeps that field's
// default, an instant that does not parse reads as the minimum date.
std::optional<WorkTaskRecords> ReadWorkTasksData(std::string_view text);

// "2026-01-05T09:00:00.5+01:00": seven fraction digits at most, trailing zeros dropped, none when zero.
std::string LocalInstantText(platform::DateTime instant);

}  // namespace hw::work
