#pragma once

#include <string>

#include "core/model/WorkType.h"
#include "people/types/WorkStatusType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A person's job record.
struct PersonWorkData {
    core::WorkType workType = core::WorkType::None;
    int workLevel = 0;
    WorkStatusType workStatusType = WorkStatusType::InitNone;
    int statusScoreCount = 0;  // career score toward the next status

    std::string ToString() const;
};
HW_JSON_RECORD(PersonWorkData, workType, workLevel, workStatusType, statusScoreCount)

}  // namespace hw::people
