#pragma once

#include <functional>

#include "farm/orders/tutorial/FarmTutorialPhase.h"
#include "platform/engine/EngineEvent.h"

namespace hw::farm {

// The farm tutorial's saved state: its phase, and whether phase 7 has put its free potato into the barn.
// Writes do not flush the store.
class FarmTutorialPersistence {
  public:
    static constexpr const char* PhaseKey = "FarmTutorialPhase";
    static constexpr const char* SellPotatoGrantedKey = "FarmTutorialSellPotatoGranted";

    // Absent reads as NotStarted; 2 reads as 3, a negative value as 0 and one above 10 as 10.
    static FarmTutorialPhase GetPhase();
    // NotStarted also forgets the granted potato; PhaseChanged is raised after every call.
    static void SetPhase(FarmTutorialPhase phase);
    static bool IsCompleted() { return GetPhase() == FarmTutorialPhase::Completed; }
    // Phases 1 to 9.
    static bool IsInitialTutorialInProgress();
    static bool HasSellHarvestTutorialPotatoGranted();
    static void SetSellHarvestTutorialPotatoGranted();

    static platform::EngineEvent<>& PhaseChanged();
};

}  // namespace hw::farm
