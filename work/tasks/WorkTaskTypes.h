#pragma once

#include <cstdint>
#include <string_view>

namespace hw::work {

// The difficulty of a task; a set holds one task of each, in this order.
enum class TaskLevelType : std::int32_t { Easy = 0, Mid = 1, Hard = 2, Pro = 3 };

// A task of a set: ready to take, running, done and waiting for its claim, paid.
enum class TaskStatusType : std::int32_t { None = 0, Active = 1, Completed = 2, Claimed = 3 };

// The quiz of a set: not drawn, waiting to be played, played.
enum class QuizStatusType : std::int32_t { None = 0, Active = 1, Claimed = 2 };

inline constexpr int kTaskLevelCount = 4;

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(TaskLevelType value);

}  // namespace hw::work
