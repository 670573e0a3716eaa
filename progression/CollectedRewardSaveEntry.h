#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Json.h"

namespace hw::progression {

// One claimed trophy-road reward: the point's step index in the whole catalogue and a stamp of its
// payload, by which the entry is found again when the catalogue changes.
struct CollectedRewardSaveEntry {
    std::int32_t index = 0;
    std::string stamp;

    friend bool operator==(const CollectedRewardSaveEntry&, const CollectedRewardSaveEntry&) = default;
};
HW_JSON_RECORD(CollectedRewardSaveEntry, index, stamp)

}  // namespace hw::progression
