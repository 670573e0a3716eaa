/*
 * Answers lookups by house index from the loaded settings, and treats an index out of range like a
 * missing value.
 */
#include "house/HouseConfig.h"

#include "platform/engine/SettingsLoader.h"

namespace hw::house {

const StreetConfig* HouseConfig::GetStreetConfig(int houseIndex) const {
    if (houseIndex < 0 || houseIndex >= static_cast<int>(houses.size())) return nullptr;
    const auto& street = houses[static_cast<std::size_t>(houseIndex)].streetConfig;
    // Points into the houses list, so it holds only while the config lives and that list is
    // unchanged.
    return street ? &*street : nullptr;
}

std::optional<core::AssetReference> HouseConfig::GetHouseReference(int houseIndex) const {
    if (houseIndex < 0 || houseIndex >= static_cast<int>(houses.size())) return std::nullopt;
    const std::string& key = houses[static_cast<std::size_t>(houseIndex)].houseTemplate;
    // An empty key counts as no template, so callers test just the optional.
    if (key.empty()) return std::nullopt;
    return core::AssetReference(key);
}

std::shared_ptr<HouseConfig> HouseConfig::Load() {
    auto config = std::make_shared<HouseConfig>();
    platform::SettingsLoader::LoadFile(platform::ContentPaths::SettingsFile("HouseConfig"), *config);
    return config;
}

}  // namespace hw::house
