/*
 * Restores and saves the seen marks of a list's entries as one 32-bit mask in the preferences.
 * Start loads the mask into the trackers before it listens to them, so loading writes nothing
 * back. WriteState rebuilds the whole mask from the trackers.
 */
#include "hud/collapsible/CollapsibleViewsStateManager.h"

#include <cstdint>

#include "hud/collapsible/IListItemData.h"
#include "platform/runtime/Preferences.h"

namespace hw::hud {

namespace {

// A negative save index still names one of the 32 bits.
std::uint32_t Bit(int saveIndex) {
    // Index 33 shares bit 1 with index 1; index -1 leaves remainder -1, which becomes bit 31.
    return std::uint32_t{1} << static_cast<unsigned>(((saveIndex % 32) + 32) % 32);
}

}  // namespace

void CollapsibleViewsStateManager::Start() {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!saveKey.empty() && prefs.HasKey(saveKey)) {
        const auto seen = static_cast<std::uint32_t>(prefs.GetInt(saveKey, 0));
        for (IListItemData* tracker : itemTrackers) {
            if (tracker) tracker->IsNew().SetValue((seen & Bit(tracker->SaveIndex())) == 0);
        }
    }
    for (IListItemData* tracker : itemTrackers) {
        // Skip(1) passes over the first value delivered, so only later ones cause a write.
        if (tracker) tracker->IsNew().Skip(1).Subscribe([this](bool) { WriteState(); }).AddTo(subscriptions_);
    }
}

void CollapsibleViewsStateManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) WriteState();
}

void CollapsibleViewsStateManager::WriteState() {
    if (saveKey.empty()) return;
    std::uint32_t seen = 0;
    for (IListItemData* tracker : itemTrackers) {
        if (tracker && !tracker->IsNew().Value()) seen |= Bit(tracker->SaveIndex());
    }
    platform::Preferences::Current().SetInt(saveKey, static_cast<std::int32_t>(seen));
}

}  // namespace hw::hud
