/*
 * Keeps the tutorial's progress in the preferences store and raises one shared event on each phase
 * write. No phase is cached: questions about it go through GetPhase, which turns whatever number
 * is stored into a usable phase.
 */
#include "farm/orders/tutorial/FarmTutorialPersistence.h"

#include <algorithm>

#include "platform/runtime/Preferences.h"

namespace hw::farm {

using platform::Preferences;

FarmTutorialPhase FarmTutorialPersistence::GetPhase() {
    std::int32_t stored = Preferences::Current().GetInt(PhaseKey, 0);
    // Only the returned value changes; the store keeps its 2 until the next SetPhase.
    if (stored == static_cast<std::int32_t>(FarmTutorialPhase::ObsoletePhase2HarvestAndStorageReserved))
        stored = static_cast<std::int32_t>(FarmTutorialPhase::Phase3Part1OrderFulfillment);
    return static_cast<FarmTutorialPhase>(
        std::clamp(stored, 0, static_cast<std::int32_t>(FarmTutorialPhase::Completed)));
}

void FarmTutorialPersistence::SetPhase(FarmTutorialPhase phase) {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(PhaseKey, static_cast<std::int32_t>(phase));
    // Starting over must allow the potato to be granted again, so its flag goes with the phase.
    if (phase == FarmTutorialPhase::NotStarted) prefs.DeleteKey(SellPotatoGrantedKey);
    // Raised after both writes, so that handlers reading the phase or the flag see the new state.
    PhaseChanged().Invoke();
}

bool FarmTutorialPersistence::IsInitialTutorialInProgress() {
    const FarmTutorialPhase phase = GetPhase();
    return phase != FarmTutorialPhase::NotStarted && phase != FarmTutorialPhase::Completed;
}

bool FarmTutorialPersistence::HasSellHarvestTutorialPotatoGranted() {
    return Preferences::Current().GetInt(SellPotatoGrantedKey, 0) == 1;
}

void FarmTutorialPersistence::SetSellHarvestTutorialPotatoGranted() {
    Preferences::Current().SetInt(SellPotatoGrantedKey, 1);
}

platform::EngineEvent<>& FarmTutorialPersistence::PhaseChanged() {
    static platform::EngineEvent<> event;
    return event;
}

}  // namespace hw::farm
