#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetReference.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The street in front of one house: car and walker templates, and the weather chances per clock step.
struct StreetConfig {
    std::string name;
    std::vector<std::string> TransportPrefabs;
    std::vector<std::string> WalkerPrefabs;
    std::int32_t RainChance = 20;  // percent
    std::int32_t WindChance = 20;  // percent
};
HW_JSON_RECORD(StreetConfig, name, TransportPrefabs, WalkerPrefabs, RainChance, WindChance)

// The loadable house template and the street of each house index (content/settings/HouseConfig.json).
class HouseConfig {
  public:
    std::vector<std::string> houseReferences;  // entry i = the template key of house i
    std::vector<StreetConfig> streetConfigs;

    bool IsValidIndex(int index) const;
    // The house template of that index, or nothing (also for an empty entry).
    std::optional<core::AssetReference> GetReference(int index) const;
    // The street of that house, or nothing.
    const StreetConfig* GetStreetConfig(int index) const;

    // Reads content/settings/HouseConfig.json (logged and empty when missing or malformed).
    static std::shared_ptr<HouseConfig> Load();
};
HW_JSON_RECORD(HouseConfig, houseReferences, streetConfigs)

}  // namespace hw::house
