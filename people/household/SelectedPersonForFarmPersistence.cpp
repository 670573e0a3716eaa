/*
 * Reads and writes one preference through static methods, so it holds no state of its own and a
 * later save replaces the earlier id.
 */
#include "people/household/SelectedPersonForFarmPersistence.h"

#include "platform/runtime/Preferences.h"

namespace hw::people {

void SelectedPersonForFarmPersistence::SaveSelectedPersonIdForFarm(int personId) {
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetInt(kKey, personId);
    (void)prefs.Save();
}

int SelectedPersonForFarmPersistence::GetSelectedPersonIdForFarm() {
    return platform::Preferences::Current().GetInt(kKey, -1);
}

}  // namespace hw::people
