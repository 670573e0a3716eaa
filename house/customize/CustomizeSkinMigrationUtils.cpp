/*
 * Finds skins by their position in the catalogue lists, so that records of the older save format
 * can be given GUIDs. No state is kept; each call asks the library service it is handed. An object
 * GUID equal to the model GUID marks a room's walls and selects GetWallSkins instead of GetSkins.
 */
#include "house/customize/CustomizeSkinMigrationUtils.h"

#include "core/house/HouseIndexContainer.h"
#include "house/customize/ICustomizeLibraryService.h"

namespace hw::house {

std::optional<std::string> CustomizeSkinMigrationUtils::TryGetSkinGuidFromIndex(
    ICustomizeLibraryService* customizeService, int houseIndex, std::string_view objectGuid,
    std::string_view modelGuid, int skinIndex) {
    if (!customizeService || objectGuid.empty() || modelGuid.empty() || skinIndex < 0) return std::nullopt;
    std::optional<SkinList> skins;
    if (objectGuid == modelGuid)
        skins = customizeService->GetWallSkins(houseIndex, objectGuid, "");
    else
        skins = customizeService->GetSkins(houseIndex, objectGuid, modelGuid);
    // With 3 skins, positions 0 to 2 pass and 3 yields nothing.
    if (!skins || skinIndex >= static_cast<int>(skins->size())) return std::nullopt;
    const auto& skin = (*skins)[static_cast<std::size_t>(skinIndex)];
    if (!skin) return std::nullopt;
    return skin->SkinGuid;
}

std::optional<std::string> CustomizeSkinMigrationUtils::TryGetSkinGuidFromIndexInAnyHouse(
    ICustomizeLibraryService* customizeService, int houseIndex, std::string_view objectGuid,
    std::string_view modelGuid, int skinIndex) {
    if (auto guid = TryGetSkinGuidFromIndex(customizeService, houseIndex, objectGuid, modelGuid, skinIndex))
        return guid;
    // For houseIndex 1 the search goes 1, 0, then 2 upward, and the first hit wins. The order
    // matters because the same position may hold a different skin in another house.
    for (int house = 0; house < core::HouseIndexContainer::HousesCount; ++house) {
        if (house == houseIndex) continue;
        if (auto guid = TryGetSkinGuidFromIndex(customizeService, house, objectGuid, modelGuid, skinIndex))
            return guid;
    }
    return std::nullopt;
}

bool CustomizeSkinMigrationUtils::IsKnownInAnyHouse(ICustomizeLibraryService* customizeService,
                                                    std::string_view objectGuid, std::string_view modelGuid) {
    if (!customizeService) return false;
    for (int house = 0; house < core::HouseIndexContainer::HousesCount; ++house) {
        // Absence is reported in two ways: an empty list for walls, no value for furniture. A
        // furniture model with a present but empty list therefore counts as known.
        if (objectGuid == modelGuid ? !customizeService->GetWallSkins(house, objectGuid, "").empty()
                                    : customizeService->GetSkins(house, objectGuid, modelGuid).has_value())
            return true;
    }
    return false;
}

}  // namespace hw::house
