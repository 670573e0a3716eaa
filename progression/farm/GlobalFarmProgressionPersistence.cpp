/*
 * Keeps the farm's plot counts as one JSON string under a single preferences key. Load leaves it
 * to the caller to start from empty counts when it returns nothing.
 */
#include "progression/farm/GlobalFarmProgressionPersistence.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::progression {

std::optional<GlobalFarmProgressionSaveData> GlobalFarmProgressionPersistence::Load() const {
    platform::Preferences& prefs = platform::Preferences::Current();
    // An absent key is the normal state before the first save, so it is not logged.
    if (!prefs.HasKey(PrefsKey)) return std::nullopt;
    GlobalFarmProgressionSaveData data;
    if (!platform::TryParse(prefs.GetString(PrefsKey), data)) {
        // The granted counts come back from the claimed rewards and the used ones from the farm's plots.
        platform::Log::Error(
            std::string("[GlobalFarmProgression] '") + PrefsKey +
            "' is unreadable; the plot counts are rebuilt from the trophy road and the farm");
        // Whatever was parsed before the failure is dropped with the local record.
        return std::nullopt;
    }
    return data;
}

void GlobalFarmProgressionPersistence::Save(const GlobalFarmProgressionSaveData& data) const {
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(PrefsKey, platform::Dump(data));
    prefs.Save();
}

}  // namespace hw::progression
