#pragma once

#include <memory>
#include <string>

#include "house/HouseService.h"
#include "house/HousesContainer.h"
#include "house/settings/HouseConfig.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::testing {

// A house template instantiated as the current house, with the services that keep it.
struct TestHouse {
    std::shared_ptr<house::HouseService> service;
    std::shared_ptr<house::HousesContainer> houses;

    house::House* Current() const { return houses ? houses->CurrentHouse() : nullptr; }
};

// Runs the loop until the house of the template key is in place (Current() stays null when it is not).
inline TestHouse InstantiateTestHouse(platform::FrameLoop& loop, const std::string& templateKey) {
    auto config = std::make_shared<house::HouseConfig>();
    config->houseReferences = {templateKey};
    TestHouse house;
    house.service = std::make_shared<house::HouseService>(config);
    house.houses = std::make_shared<house::HousesContainer>(house.service, nullptr, nullptr);
    auto task = house.houses->InstantiateHouse();
    task.Start();
    loop.RunUntil([&] { return task.IsCompleted(); }, 2.0);
    return house;
}

}  // namespace hw::testing
