#pragma once

#include <vector>

#include "platform/runtime/Json.h"

namespace hw::core {

// One bracket of an amount-to-value table (how many icons fly for a gain of that size).
struct RemapValue {
    int MaxRange = 0;
    int ToValue = 0;

    // The value of the first bracket, in list order, whose MaxRange covers the amount; 1 without one.
    static int Remap(const std::vector<RemapValue>& brackets, int amount) {
        for (const RemapValue& bracket : brackets)
            if (bracket.MaxRange >= amount) return bracket.ToValue;
        return 1;
    }
};
HW_JSON_RECORD(RemapValue, MaxRange, ToValue)

}  // namespace hw::core
