#pragma once

#include "core/model/AreaType.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The stage an area has reached (0 .. its stage count - 1).
struct AreaProgressData {
    core::AreaType areaType = core::AreaType::None;
    int unlockedLevel = 0;
};
HW_JSON_RECORD(AreaProgressData, areaType, unlockedLevel)

}  // namespace hw::house
