#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"

namespace hw::core {

// What a milestone card announces, each shown as "+N".
struct TrophyRoadMilestoneDetailsData {
    std::int32_t RoomsUnlocked = 0;
    std::int32_t JobsUnlocked = 0;
    std::int32_t PetsUnlocked = 0;
    std::int32_t KidsUnlocked = 0;
    std::int32_t TasksUnlocked = 0;
    std::int32_t FeaturesUnlocked = 0;
};
HW_JSON_RECORD(TrophyRoadMilestoneDetailsData, RoomsUnlocked, JobsUnlocked, PetsUnlocked, KidsUnlocked,
               TasksUnlocked, FeaturesUnlocked)

}  // namespace hw::core
