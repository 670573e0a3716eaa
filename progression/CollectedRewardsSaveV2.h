#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/Json.h"
#include "progression/CollectedRewardSaveEntry.h"

namespace hw::progression {

// The saved form of a claimed list: {"v":2,"items":[{"index":0,"stamp":"MoneyRewardPayload:100"}]}.
struct CollectedRewardsSaveV2 {
    static constexpr std::int32_t kVersion = 2;

    std::int32_t v = kVersion;
    // Absent items is not the current form (an older text is then read as an index array).
    std::optional<std::vector<CollectedRewardSaveEntry>> items = std::vector<CollectedRewardSaveEntry>{};
};
HW_JSON_RECORD(CollectedRewardsSaveV2, v, items)

}  // namespace hw::progression
