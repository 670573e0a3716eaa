#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "house/customize/FurnitureSkinData.h"
#include "house/customize/SkinMaterialsSO.h"
#include "platform/runtime/Task.h"

namespace hw::house {

// The separately stored materials of furniture and wall skins, loaded and tracked per house.
class ISkinMaterialsService {
  public:
    virtual ~ISkinMaterialsService() = default;

    virtual platform::Task<> PreloadHouseMaterialsAsync(int houseIndex) = 0;
    virtual platform::Task<> PreloadEquippedMaterialsAsync(int houseIndex,
                                                           std::vector<std::string> equippedSkinGuids) = 0;
    virtual platform::Task<> SoftPreloadSkinsAsync(
        int houseIndex, std::vector<std::shared_ptr<const house::FurnitureSkinData>> skins) = 0;
    // The materials of one group of a loaded skin; nothing when it is not loaded or has no such group.
    virtual std::optional<house::MaterialArray> GetLoadedMaterials(const house::FurnitureSkinData* skinData,
                                                                   int groupIndex) const = 0;
    virtual platform::Task<std::optional<house::MaterialArray>> LoadMaterialsAsync(
        std::shared_ptr<const house::FurnitureSkinData> skinData, int groupIndex, int houseIndex) = 0;
    virtual void UnloadHouseMaterials(int houseIndex) = 0;
    virtual void UnloadSkin(const house::FurnitureSkinData* skinData, int houseIndex) = 0;
};

}  // namespace hw::house
