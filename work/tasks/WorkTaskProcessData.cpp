/*
 * Converts the work records to and from the JSON text in which they are saved, and finds a task
 * within a set. Writing goes record by record through LocalInstantText and Status; reading goes
 * back through the Read helpers, which replace a missing or misshapen field by a default instead
 * of refusing the whole save. The two directions share key names and shapes, so a change to one
 * needs the same change in the other.
 */
#include "work/tasks/WorkTaskProcessData.h"

#include <cstdio>

#include "platform/runtime/Json.h"

namespace hw::work {

using platform::DateTime;
using platform::Json;
using platform::TimeSpan;

// The pointer leads into the tasksInfo vector and dies when the set is reset or replaced. Without
// a set, or for an id the set does not hold, the answer is nullptr.
TaskInfo* WorkTaskProcessData::FindTask(int taskId) {
    if (!tasksInfo) return nullptr;
    for (TaskInfo& task : *tasksInfo)
        if (task.taskId == taskId) return &task;
    return nullptr;
}

std::string LocalInstantText(DateTime instant) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", instant.Year(), instant.Month(),
                  instant.Day(), instant.Hour(), instant.Minute(), instant.Second());
    std::string text = buffer;
    if (instant.Kind() == platform::DateTimeKind::Unspecified && instant.Ticks() == 0) return text;
    const long long fraction = static_cast<long long>(instant.Ticks() % TimeSpan::kTicksPerSecond);
    // The ticks past the whole second are printed as seven digits: 5000000 becomes ".5000000" and
    // then ".5". Since zero is excluded here, the trimming loop meets another digit before it
    // reaches the point.
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", fraction);
        std::string digits = buffer;
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    switch (instant.Kind()) {
        case platform::DateTimeKind::Utc:
            return text + "Z";
        case platform::DateTimeKind::Local: {
            const std::int64_t offset = instant.Offset().Ticks();
            // The sign is written apart, so the division works on the absolute offset: minus 90
            // minutes gives 1 and 30, written "-01:30".
            const std::int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::kTicksPerMinute;
            std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                          static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
            return text + buffer;
        }
        case platform::DateTimeKind::Unspecified:
            return text;
    }
    return text;
}

namespace {

// ReadStatus looks only at Value; HasValue is written for the stored shape.
Json Status(int value) {
    Json status = Json::object();
    status["Value"] = value;
    status["HasValue"] = true;
    return status;
}

// A fraction, a string or a number outside the int range, such as 3000000000, gives the fallback
// rather than a cut-off value.
int ReadInt(const Json& object, const char* key, int fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    const auto value = it->get<std::int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int>(value);
}

int ReadStatus(const Json& object, int fallback) {
    auto it = object.find("taskStatusType");
    if (it == object.end() || !it->is_object()) return fallback;
    return ReadInt(*it, "Value", fallback);
}

DateTime ReadInstant(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return DateTime::MinValue();
    std::optional<DateTime> parsed = DateTime::ParseIso(it->get_ref<const std::string&>(), true);
    return parsed ? *parsed : DateTime::MinValue();
}

// Maps a number outside 0 to count - 1 to the zero value, so count must grow with the enum: with
// the 4 passed for TaskStatusType, 3 is Claimed and 4 reads as None.
template <class E>
E ReadEnum(int value, int count) {
    return value >= 0 && value < count ? static_cast<E>(value) : E{};
}

}  // namespace

std::string WriteWorkTasksData(const WorkTaskRecords& records) {
    Json list = Json::array();
    for (const WorkTaskProcessData& record : records) {
        Json item = Json::object();
        item["activeTaskStartDateTime"] = LocalInstantText(record.activeTaskStartDateTime);
        item["houseIndexStartedTaskIn"] = record.houseIndexStartedTaskIn;
        item["personId"] = record.personId;
        Json quiz = Json::object();
        quiz["lastQuizIndex"] = record.quizInfo.lastQuizIndex;
        quiz["quizIndex"] = record.quizInfo.quizIndex;
        quiz["taskStatusType"] = Status(static_cast<int>(record.quizInfo.taskStatusType));
        item["quizInfo"] = std::move(quiz);
        if (record.tasksInfo) {
            Json tasks = Json::array();
            for (const TaskInfo& task : *record.tasksInfo) {
                Json entry = Json::object();
                entry["taskId"] = task.taskId;
                entry["taskStatusType"] = Status(static_cast<int>(task.taskStatusType));
                tasks.push_back(std::move(entry));
            }
            item["tasksInfo"] = std::move(tasks);
        } else {
            // Null means that the person waits for the next set; an empty array would read back as
            // a set that is present.
            item["tasksInfo"] = nullptr;
        }
        item["lastCompleteDateTime"] = LocalInstantText(record.lastCompleteDateTime);
        list.push_back(std::move(item));
    }
    return platform::DumpJson(list, -1);
}

std::optional<WorkTaskRecords> ReadWorkTasksData(std::string_view text) {
    std::optional<Json> json = platform::ParseJson(text, "WorkTasksData");
    if (!json || !json->is_array()) return std::nullopt;
    WorkTaskRecords records;
    for (const Json& item : *json) {
        // One bad item is dropped and the rest of the list is kept.
        if (!item.is_object()) continue;
        WorkTaskProcessData record;
        record.activeTaskStartDateTime = ReadInstant(item, "activeTaskStartDateTime");
        record.houseIndexStartedTaskIn = ReadInt(item, "houseIndexStartedTaskIn", -1);
        record.personId = ReadInt(item, "personId", 0);
        if (auto quiz = item.find("quizInfo"); quiz != item.end() && quiz->is_object()) {
            record.quizInfo.lastQuizIndex = ReadInt(*quiz, "lastQuizIndex", -1);
            record.quizInfo.quizIndex = ReadInt(*quiz, "quizIndex", -1);
            record.quizInfo.taskStatusType = ReadEnum<QuizStatusType>(ReadStatus(*quiz, 0), 3);
        }
        if (auto tasks = item.find("tasksInfo"); tasks != item.end() && tasks->is_array()) {
            record.tasksInfo.emplace();
            for (const Json& entry : *tasks) {
                if (!entry.is_object()) continue;
                record.tasksInfo->push_back(
                    {ReadInt(entry, "taskId", 0), ReadEnum<TaskStatusType>(ReadStatus(entry, 0), 4)});
            }
        }
        record.lastCompleteDateTime = ReadInstant(item, "lastCompleteDateTime");
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace hw::work
