#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "house/customize/HouseFurnitureContainerSO.h"

namespace hw::house {

// The furniture catalogues of every house, in any order.
struct CustomizeHousesRegistrySO {
    std::vector<std::shared_ptr<HouseFurnitureContainerSO>> houses;

    // The first catalogue of that house, or nullptr.
    const HouseFurnitureContainerSO* GetHouseConfig(std::int32_t houseIndex) const {
        for (const auto& house : houses)
            if (house && house->HouseIndex == houseIndex) return house.get();
        return nullptr;
    }
};

}  // namespace hw::house
