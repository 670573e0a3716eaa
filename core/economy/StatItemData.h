#pragma once

#include <cstdint>

#include "core/model/StatItemType.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// One reward item: a kind and a count (authored in settings assets and made in code).
struct StatItemData {
    StatItemType itemType = StatItemType::None;
    std::int32_t itemCount = 0;
};
HW_JSON_RECORD(StatItemData, itemType, itemCount)

}  // namespace hw::core
