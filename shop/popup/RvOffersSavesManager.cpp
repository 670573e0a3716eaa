/*
 * Stores the cards' progress as one JSON text in the preferences and reads it back.
 */
#include "shop/popup/RvOffersSavesManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::shop {

// Replaces the whole list. No card id is written, so an entry belongs to its card by position
// alone and reordering the settings shifts progress between cards.
void RvOffersSavesManager::Save(const std::vector<RvOfferSaveEntry>& entries) const {
    platform::Preferences::Current().SetString(kSaveKey, platform::Dump(RvOffersSaveData{entries}));
}

std::optional<std::vector<RvOfferSaveEntry>> RvOffersSavesManager::Load() const {
    const std::string text = platform::Preferences::Current().GetString(kSaveKey);
    if (text.empty()) return std::nullopt;
    std::optional<platform::Json> json = platform::ParseJson(text, kSaveKey);
    RvOffersSaveData data;
    // The order of checks matters: "items" is looked up only in an object that has it.
    if (!json || !json->is_object() || !json->contains("items") || !(*json)["items"].is_array() ||
        !platform::FromJson(*json, data)) {
        platform::Log::Warning(kLoadWarning);
        return std::nullopt;
    }
    return data.items;
}

}  // namespace hw::shop
