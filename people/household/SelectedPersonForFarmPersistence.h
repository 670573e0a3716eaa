#pragma once

#include "people/household/ISelectedPersonForFarmPersistence.h"

namespace hw::people {

// The person who goes to the farm, kept under "SelectedPersonIdForFarm" (-1: nobody) for the farm to
// spawn when it is entered, also on a later start of the game.
class SelectedPersonForFarmPersistence {
  public:
    static constexpr const char* kKey = "SelectedPersonIdForFarm";

    // Stored and flushed at once.
    static void SaveSelectedPersonIdForFarm(int personId);
    // -1 when nothing is stored.
    static int GetSelectedPersonIdForFarm();
};

// The farm's way to the stored choice.
class SelectedPersonForFarmPersistenceService final : public ISelectedPersonForFarmPersistence {
  public:
    int GetSelectedPersonIdForFarm() const override {
        return SelectedPersonForFarmPersistence::GetSelectedPersonIdForFarm();
    }
};

}  // namespace hw::people
