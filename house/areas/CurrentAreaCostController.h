#pragma once

#include "house/areas/ShowedCurrentAreaCostData.h"

namespace hw::house {

// Remembers the price shown for the stage on offer, across sessions and houses, so that it does not move
// while the player saves up.
class CurrentAreaCostController {
  public:
    static constexpr const char* PlayerPrefsKey = "CurrentAreaCostData";

    // Loads the saved record; an absent, empty, null or unreadable one gives the empty form (not saved).
    void Initialize();

    // True and the stored price when both the type and the stage match the record; else false and -1.
    bool TryGetCurrentCost(core::AreaType areaType, int partStageIndex, int& savedCost) const;
    void SaveCurrentCost(core::AreaType areaType, int partStageIndex, int cost);
    void ClearPersistedCurrentCost();

    const ShowedCurrentAreaCostData& Data() const { return data_; }

  private:
    ShowedCurrentAreaCostData data_;
};

}  // namespace hw::house
