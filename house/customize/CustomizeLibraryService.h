#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class IGenericAssetHandleCache;
}

namespace hw::house {

// Answers catalogue questions from the registry, caching each house's catalogue and a per-house index
// from model to object. The catalogue does not change at run time, so nothing is ever invalidated.
class CustomizeLibraryService final : public ICustomizeLibraryService, public platform::IDisposable {
  public:
    using Inject = platform::Deps<CustomizeHousesRegistrySO, core::IGenericAssetHandleCache>;
    // Publishes itself as Instance.
    CustomizeLibraryService(std::shared_ptr<CustomizeHousesRegistrySO> registry,
                            std::shared_ptr<core::IGenericAssetHandleCache> assetCache);
    ~CustomizeLibraryService() override;

    // The live service for scene components the container does not build; nullptr when none.
    static ICustomizeLibraryService* Instance() { return instance_; }

    std::shared_ptr<const platform::Template> GetPrefab(int houseIndex, std::string_view objectGuid,
                                                        std::string_view modelGuid) override;
    std::optional<SkinList> GetSkins(int houseIndex, std::string_view objectGuid,
                                     std::string_view modelGuid) override;
    const SkinList& GetWallSkins(int houseIndex, std::string_view roomGuid,
                                 std::string_view fallbackRoomKey) override;
    std::optional<std::string> GetObjectGuidByModel(int houseIndex, std::string_view modelGuid) override;
    std::vector<std::string> GetAvailableModels(int houseIndex, std::string_view objectGuid) override;
    bool HasLockedObjects(int houseIndex, std::string_view objectGuid) override;
    std::vector<core::AssetReference> CollectAllModelPrefabRefs(int houseIndex) override;

    void Dispose() override;

  private:
    // A missing house is not remembered: it is asked of the registry again next time.
    const HouseFurnitureContainerSO* GetHouse(int houseIndex);
    const RoomObjectContainerSO* GetObject(int houseIndex, std::string_view objectGuid);
    void RebuildModelIndex(int houseIndex);

    static inline ICustomizeLibraryService* instance_ = nullptr;

    std::shared_ptr<CustomizeHousesRegistrySO> registry_;
    std::shared_ptr<core::IGenericAssetHandleCache> assetCache_;
    std::map<int, const HouseFurnitureContainerSO*> houseCache_;
    std::map<int, std::unordered_map<std::string, std::string>> modelToObjectCache_;
};

}  // namespace hw::house
