#pragma once

#include <string>

#include "platform/runtime/Json.h"

namespace hw::people {

// How far a person's childhood events have gone.
struct PersonChildHoodData {
    int childHoodLevel = 0;

    std::string ToString() const;
};
HW_JSON_RECORD(PersonChildHoodData, childHoodLevel)

}  // namespace hw::people
