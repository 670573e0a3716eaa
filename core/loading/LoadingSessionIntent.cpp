/*
 * Keeps the next destination and two one-shot flags in static state, and saves the chosen
 * destination in preferences. A Prepare call sets up a trip before the loading scene runs; that
 * run may then switch to the saved farm destination, and resets the hand-off when it ends.
 */
#include "core/loading/LoadingSessionIntent.h"

#include "platform/runtime/Preferences.h"

namespace hw::core {

using hw::platform::Preferences;

void LoadingSessionIntent::PrepareFarmLoadViaLoadingScene() {
    s_nextDestination = LoadingDestination::Farm;
    s_revealPendingAfterLoad = true;
    s_unloadCurrentHouseForFarm = true;
    LastSessionDestinationPersistence::Save(LoadingDestination::Farm);
}

void LoadingSessionIntent::PrepareGameLoadViaLoadingSceneWithReveal() {
    s_nextDestination = LoadingDestination::Game;
    s_revealPendingAfterLoad = true;
    s_unloadCurrentHouseForFarm = false;
    LastSessionDestinationPersistence::Save(LoadingDestination::Game);
}

void LoadingSessionIntent::ApplyPersistedStartupDestinationIfNeeded() {
    // Game is both the default and a real request. A requested house trip has already saved Game,
    // so the farm is not resumed over it.
    if (s_nextDestination != LoadingDestination::Game ||
        !LastSessionDestinationPersistence::ShouldResumeFarm())
        return;
    s_nextDestination = LoadingDestination::Farm;
    s_revealPendingAfterLoad = false;
    s_unloadCurrentHouseForFarm = false;
}

void LoadingSessionIntent::ResetPipelineHandoffAfterLoad() {
    // The reveal flag stays set for the arriving scene to consume, and the saved destination stays
    // for the next start.
    s_nextDestination = LoadingDestination::Game;
    s_unloadCurrentHouseForFarm = false;
}

void LoadingSessionIntent::LastSessionDestinationPersistence::Save(LoadingDestination destination) {
    Preferences::Current().SetInt(PrefKey, static_cast<int>(destination));
    Preferences::Current().Save();
}

bool LoadingSessionIntent::LastSessionDestinationPersistence::ShouldResumeFarm() {
    // A missing key reads as 0, which is Game, so a first start goes to the house.
    return Preferences::Current().GetInt(PrefKey, 0) == static_cast<int>(LoadingDestination::Farm);
}

// Leaves the saved preference as it is.
void LoadingSessionIntent::ResetStaticStateForTests() {
    s_nextDestination = LoadingDestination::Game;
    s_revealPendingAfterLoad = false;
    s_unloadCurrentHouseForFarm = false;
}

}  // namespace hw::core
