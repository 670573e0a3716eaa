#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetReference.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The street traffic of one house: vehicle and walker templates.
struct StreetConfig {
    std::string name;
    std::vector<std::string> TransportPrefabs;
    std::vector<std::string> WalkerPrefabs;
};
HW_JSON_RECORD(StreetConfig, name, TransportPrefabs, WalkerPrefabs)

struct HouseConfigEntry {
    std::string houseTemplate;  // the template key of the house
    std::optional<StreetConfig> streetConfig;
};
HW_JSON_RECORD(HouseConfigEntry, houseTemplate, streetConfig)

// Per-house content references (content/settings/HouseConfig.json), indexed by house index.
class HouseConfig {
  public:
    std::vector<HouseConfigEntry> houses;

    // The street of that house, or nothing.
    const StreetConfig* GetStreetConfig(int houseIndex) const;
    // The house template of that index, or nothing.
    std::optional<core::AssetReference> GetHouseReference(int houseIndex) const;

    // Reads content/settings/HouseConfig.json (logged and empty when missing or malformed).
    static std::shared_ptr<HouseConfig> Load();
};
HW_JSON_RECORD(HouseConfig, houses)

}  // namespace hw::house
