/*
 * Gives each task level its name as text through a switch, with an empty string for numbers
 * outside the enum.
 */
#include "work/tasks/WorkTaskTypes.h"

namespace hw::work {

std::string_view EnumName(TaskLevelType value) {
    switch (value) {
        case TaskLevelType::Easy:
            return "Easy";
        case TaskLevelType::Mid:
            return "Mid";
        case TaskLevelType::Hard:
            return "Hard";
        case TaskLevelType::Pro:
            return "Pro";
    }
    return "";
}

}  // namespace hw::work
