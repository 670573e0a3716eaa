/*
 * Keeps the plantable crops as one list without repeats: the configs' start crops first, then the
 * saved ones, then new unlocks. The constructor only reads the record; each new unlock rewrites it
 * whole.
 */
#include "farm/fields/UnlockedGrowObjectsSaveService.h"

#include <algorithm>

#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

UnlockedGrowObjectsSaveService::UnlockedGrowObjectsSaveService() {
    for (const GrowObjectConfig& config : GrowObjectConfigsRegistry::Instance().configs)
        if (config.unlockedAtStart) unlocked_.push_back(config.growObjectType);
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kKey)) return;
    UnlockedGrowObjectsSaveData data;
    // The unreadable text is left in place until the next unlock overwrites it.
    if (!platform::TryParse(prefs.GetString(kKey), data)) {
        platform::Log::Error(std::string("[UnlockedGrowObjectsSaveService] '") + kKey +
                             "' is unreadable; the claimed crop rewards unlock their crops again");
        return;
    }
    // Saved crops join the start set. With A and B open from the start and A and C saved, the list
    // becomes A, B, C.
    for (core::GrowObjectType type : data.unlocked)
        if (core::IsCrop(type) && !IsGrowObjectUnlocked(type)) unlocked_.push_back(type);
}

void UnlockedGrowObjectsSaveService::UnlockGrowObjectType(core::GrowObjectType type) {
    if (!core::IsCrop(type) || IsGrowObjectUnlocked(type)) return;
    unlocked_.push_back(type);
    UnlockedGrowObjectsSaveData data;
    // The start crops are saved too, so after one unlock they stay open even if the configs later
    // stop opening them.
    data.unlocked = unlocked_;
    platform::Preferences::Current().SetString(kKey, platform::Dump(data));
}

bool UnlockedGrowObjectsSaveService::IsGrowObjectUnlocked(core::GrowObjectType type) const {
    return std::find(unlocked_.begin(), unlocked_.end(), type) != unlocked_.end();
}

}  // namespace hw::farm
