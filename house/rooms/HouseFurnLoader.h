#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "house/customize/EquippedCustomizeData.h"

namespace hw::house {
class FurniturePrefsController;
}

namespace hw::house {

// Placeholder for loading a house's equipped furniture in one pass; nothing creates it yet.
class HouseFurnLoader {
  public:
    HouseFurnLoader(std::shared_ptr<house::FurniturePrefsController> prefsController, int houseIndex)
        : prefsController_(std::move(prefsController)), houseIndex_(houseIndex) {}

    void LoadAll() {}
    std::optional<std::vector<house::EquippedCustomizeData>> GetEquipedByRoom(
        const std::string& /*roomGuid*/) const {
        return std::nullopt;
    }

  private:
    std::shared_ptr<house::FurniturePrefsController> prefsController_;
    [[maybe_unused]] int houseIndex_;
};

}  // namespace hw::house
