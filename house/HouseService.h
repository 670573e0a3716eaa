#pragma once

#include <map>
#include <memory>
#include <string>

#include "house/settings/HouseConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class GameObject;
}

namespace hw::house {

class House;

// Loads house templates by house index behind the loading screen and keeps each until it is unloaded. A
// loaded template is held as an inactive, persistent copy: its House can be read (areas, rooms) without a
// live house, and the house container instantiates a fresh one from the same key.
class HouseService final : public platform::IDisposable {
  public:
    using Inject = platform::Deps<HouseConfig>;
    explicit HouseService(std::shared_ptr<HouseConfig> config);
    ~HouseService() override;

    // Loads once per index until unloaded; a concurrent call for the same index waits for the first. A
    // missing reference or a load error is logged and the operation still completes normally.
    platform::Task<> LoadHouseAssetAsync(int houseIndex);
    House* GetLoadedPrefab(int houseIndex) const;
    // The template key of a loaded house, for instantiating it ("" when not loaded).
    std::string LoadedKey(int houseIndex) const;
    void UnloadHouse(int houseIndex);
    // Releases every loaded template.
    void Dispose() override;

  private:
    struct Loaded {
        platform::WeakRef<platform::GameObject> prefab;  // freed with the scenes at the end of a run
        std::string key;
    };
    platform::GameObject& PrefabRoot();
    static void Release(Loaded& loaded);

    std::shared_ptr<HouseConfig> config_;
    std::map<int, Loaded> loaded_;
    std::map<int, platform::CompletionSource<>> loading_;
    platform::WeakRef<platform::GameObject> prefabRoot_;
};

}  // namespace hw::house
