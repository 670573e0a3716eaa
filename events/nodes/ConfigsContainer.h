#pragma once

#include <map>
#include <vector>

#include "events/nodes/ConfigData.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::events {

// Every reward table, by config type.
struct ConfigsContainer : platform::ScriptableSingleton<ConfigsContainer> {
    static constexpr const char* kAssetPath = "ConfigsContainer";

    std::vector<ConfigData> configsData;

    // The table of the type; an empty table when the container lacks it.
    const ConfigData& GetConfig(ConfigType configType);

  private:
    std::map<ConfigType, const ConfigData*> configTypeToData_;
    bool isMapBuilt_ = false;
};
HW_JSON_RECORD(ConfigsContainer, configsData)

}  // namespace hw::events
