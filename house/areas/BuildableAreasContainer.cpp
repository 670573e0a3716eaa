/*
 * Looks up the buildable areas of a house by index, and loads two settings assets by name through
 * SettingsLoader: this container and RoomGuidsContainer.
 */
#include "house/areas/BuildableAreasContainer.h"

#include "house/customize/RoomGuidsContainer.h"
#include "platform/engine/SettingsLoader.h"

namespace hw::house {

const std::vector<BuildableAreaCachedData>& BuildableAreasContainer::GetBuildableAreas(int houseIndex) const {
    // The method returns a reference, so the empty answer must outlive the call; a static does.
    static const std::vector<BuildableAreaCachedData> kNone;
    if (houseIndex < 0 || houseIndex >= static_cast<int>(housesCachedData.size())) return kNone;
    return housesCachedData[static_cast<std::size_t>(houseIndex)].BuildableAreas;
}

std::shared_ptr<BuildableAreasContainer> BuildableAreasContainer::Load() {
    return platform::SettingsLoader::Load<BuildableAreasContainer>("BuildableAreasContainer");
}

std::shared_ptr<RoomGuidsContainer> RoomGuidsContainer::Load() {
    return platform::SettingsLoader::Load<RoomGuidsContainer>("RoomGuidsContainer");
}

}  // namespace hw::house
