#pragma once

#include <cstdint>

namespace hw::house {

// How a furniture or wall skin becomes owned. None and Default are owned from the start.
enum class UnlockFurnitureType : std::int32_t {
    None = 0,
    Money = 1,
    RewardVideo = 2,
    Purchase = 3,  // granted only by an offer
    Default = 4,
    HardCurrency = 5,
};

inline bool IsFreeUnlockType(UnlockFurnitureType type) {
    return type == UnlockFurnitureType::None || type == UnlockFurnitureType::Default;
}

}  // namespace hw::house
