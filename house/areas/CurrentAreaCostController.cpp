/*
 * Keeps a single price record in memory and mirrors it as JSON under one Preferences key.
 * Initialize reads it once, lookups then use only the copy in memory, and saving or clearing
 * changes both sides together.
 */
#include "house/areas/CurrentAreaCostController.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {

using platform::Preferences;

void CurrentAreaCostController::Initialize() {
    data_ = ShowedCurrentAreaCostData{};
    Preferences& prefs = Preferences::Current();
    if (!prefs.HasKey(PlayerPrefsKey)) return;
    std::string text = prefs.GetString(PlayerPrefsKey);
    if (text.empty()) return;
    std::optional<platform::Json> json = platform::ParseJson(text, PlayerPrefsKey);
    if (json && json->is_null()) return;
    // Parsed into a local first, so a record that fails halfway never leaves mixed fields in
    // data_.
    ShowedCurrentAreaCostData loaded;
    if (!json || !json->is_object() || !platform::FromJson(*json, loaded)) {
        // A price that cannot be read is priced again; the record is rewritten then.
        platform::Log::Warning(std::string("[CurrentAreaCostController] Unreadable ") + PlayerPrefsKey);
        return;
    }
    data_ = loaded;
}

bool CurrentAreaCostController::TryGetCurrentCost(core::AreaType areaType, int partStageIndex,
                                                  int& savedCost) const {
    // With stage 2 stored at 500, a query for stage 3 of the same area fails and gives -1.
    if (data_.areaType == areaType && data_.partStageIndex == partStageIndex) {
        savedCost = data_.cost;
        return true;
    }
    savedCost = -1;
    return false;
}

void CurrentAreaCostController::SaveCurrentCost(core::AreaType areaType, int partStageIndex, int cost) {
    // There is one slot: saving a price for another area or stage forgets the previous one.
    data_ = ShowedCurrentAreaCostData{areaType, partStageIndex, cost};
    Preferences::Current().SetString(PlayerPrefsKey, platform::Dump(data_));
}

void CurrentAreaCostController::ClearPersistedCurrentCost() {
    data_ = ShowedCurrentAreaCostData{};
    Preferences::Current().DeleteKey(PlayerPrefsKey);
}

}  // namespace hw::house
