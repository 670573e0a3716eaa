#pragma once

#include <memory>

#include "house/House.h"
#include "house/HouseService.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::house {

// Holds the current house of the house scene.
class HousesContainer {
  public:
    using Inject = platform::Deps<HouseService>;
    explicit HousesContainer(std::shared_ptr<HouseService> service);
    ~HousesContainer();

    static HousesContainer* Instance() { return s_instance; }
    static HouseService* Service() { return s_instance ? s_instance->service_.get() : nullptr; }

    // Instantiates the loaded template of the current house index and makes it the current house; logs an
    // error and instantiates nothing when the template is not loaded.
    platform::Task<> InstantiateHouse();
    House* CurrentHouse() const;

  private:
    std::shared_ptr<HouseService> service_;
    platform::WeakRef<House> current_;
    static inline HousesContainer* s_instance = nullptr;
};

}  // namespace hw::house
