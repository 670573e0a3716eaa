/*
 * A plain value record whose HW_JSON_RECORD list names the fields that are saved, so a new member
 * has to be added there too.
 */
#pragma once

#include <string>

#include "core/model/EducationType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A person's schooling record.
struct PersonEducationData {
    core::EducationType educationType = core::EducationType::None;
    int educationLevel = 0;

    std::string ToString() const;
};
HW_JSON_RECORD(PersonEducationData, educationType, educationLevel)

}  // namespace hw::people
