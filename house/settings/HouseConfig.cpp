/*
 * Looks up a house's template and street by index and answers an index outside the list with
 * nothing instead of clamping it.
 */
#include "house/settings/HouseConfig.h"

#include "platform/engine/SettingsLoader.h"

namespace hw::house {

bool HouseConfig::IsValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(houseReferences.size());
}

std::optional<core::AssetReference> HouseConfig::GetReference(int index) const {
    if (!IsValidIndex(index)) return std::nullopt;
    const std::string& key = houseReferences[static_cast<std::size_t>(index)];
    if (key.empty()) return std::nullopt;
    return core::AssetReference(key);
}

// Bounded by its own list, not by IsValidIndex: the two lists may differ in length, so a house can
// have a template and no street.
const StreetConfig* HouseConfig::GetStreetConfig(int index) const {
    if (index < 0 || index >= static_cast<int>(streetConfigs.size())) return nullptr;
    return &streetConfigs[static_cast<std::size_t>(index)];
}

std::shared_ptr<HouseConfig> HouseConfig::Load() {
    auto config = std::make_shared<HouseConfig>();
    platform::SettingsLoader::LoadFile(platform::ContentPaths::SettingsFile("HouseConfig"), *config);
    return config;
}

}  // namespace hw::house
