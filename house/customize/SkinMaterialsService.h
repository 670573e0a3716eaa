#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/IGenericAssetHandleCache.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/customize/RoomGuidsContainer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::house {

// Loads skin material assets through the handle cache and remembers, per house, which keys it loaded so a
// house (or one skin) can be dropped at once. It never gives references back one by one: it force-releases.
class SkinMaterialsService final : public ISkinMaterialsService, public platform::IDisposable {
  public:
    using Inject = platform::Deps<core::IGenericAssetHandleCache, house::CustomizeHousesRegistrySO>;

    SkinMaterialsService(std::shared_ptr<core::IGenericAssetHandleCache> cache,
                         std::shared_ptr<house::CustomizeHousesRegistrySO> registry);
    ~SkinMaterialsService() override;

    static SkinMaterialsService* Instance() { return instance_; }

    platform::Task<> PreloadHouseMaterialsAsync(int houseIndex) override;
    platform::Task<> PreloadEquippedMaterialsAsync(int houseIndex,
                                                   std::vector<std::string> equippedSkinGuids) override;
    platform::Task<> SoftPreloadSkinsAsync(
        int houseIndex, std::vector<std::shared_ptr<const house::FurnitureSkinData>> skins) override;
    std::optional<house::MaterialArray> GetLoadedMaterials(const house::FurnitureSkinData* skinData,
                                                           int groupIndex) const override;
    platform::Task<std::optional<house::MaterialArray>> LoadMaterialsAsync(
        std::shared_ptr<const house::FurnitureSkinData> skinData, int groupIndex, int houseIndex) override;
    void UnloadHouseMaterials(int houseIndex) override;
    void UnloadSkin(const house::FurnitureSkinData* skinData, int houseIndex) override;

    int GetLoadedUniqueCount() const;
    const std::map<int, std::vector<std::string>>& GetTrackedHouses() const { return loadedKeysPerHouse_; }

    // The skins equipped in the house's rooms (from their stored records) plus each room's default skin.
    // Throws std::runtime_error when a room's stored value is not a JSON list of records.
    static std::set<std::string> CollectEquippedSkinGuids(const house::RoomGuidsContainer& container,
                                                          int houseIndex);

    void Dispose() override;

  private:
    static std::vector<const house::FurnitureSkinData*> CollectAllSkins(
        const house::HouseFurnitureContainerSO& house);
    static std::optional<house::MaterialArray> GroupMaterials(const house::SkinMaterialsSO* asset,
                                                              int groupIndex);
    const house::HouseFurnitureContainerSO* FindHouse(int houseIndex) const;
    bool IsTracked(int houseIndex, const std::string& key) const;
    void Track(int houseIndex, const std::string& key);
    platform::Task<> LoadAndDiscard(std::string key);

    static SkinMaterialsService* instance_;

    std::shared_ptr<core::IGenericAssetHandleCache> cache_;
    std::shared_ptr<house::CustomizeHousesRegistrySO> registry_;
    std::map<int, std::vector<std::string>> loadedKeysPerHouse_;
};

}  // namespace hw::house
