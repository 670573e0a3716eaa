/*
 * Finds a reward table by type, then the row for the current house.
 */
#include "events/nodes/ConfigsContainer.h"

#include "core/house/HouseIndexContainer.h"

namespace hw::events {

ConfigData::LocationData ConfigData::GetHouseData() const {
    if (locationsData.empty()) return {};
    const int house = core::HouseIndexContainer::Instance().HouseIndex();
    // With three rows, house 2 gets the last; house 3 or a negative index gets the first.
    if (house >= 0 && house < static_cast<int>(locationsData.size()))
        return locationsData[static_cast<std::size_t>(house)];
    return locationsData.front();
}

const ConfigData& ConfigsContainer::GetConfig(ConfigType configType) {
    if (!isMapBuilt_) {
        // The first table of a type wins. The map points into configsData, which must not change
        // afterwards.
        for (const ConfigData& data : configsData) configTypeToData_.try_emplace(data.configType, &data);
        isMapBuilt_ = true;
    }
    static const ConfigData kEmpty;
    auto it = configTypeToData_.find(configType);
    return it == configTypeToData_.end() ? kEmpty : *it->second;
}

}  // namespace hw::events
