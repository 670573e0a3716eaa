#pragma once

#include <map>
#include <memory>

#include "house/House.h"
#include "house/HouseConfig.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class GameObject;
}

namespace hw::house {

// Loads house templates by house index and keeps each loaded one until it is unloaded. A loaded template
// is held as an inactive, persistent copy that the house container instantiates from.
class HouseService {
  public:
    using Inject = platform::Deps<HouseConfig>;
    explicit HouseService(std::shared_ptr<HouseConfig> config);
    ~HouseService();

    House* GetLoadedPrefab(int houseIndex) const;
    // Completes when the template is loaded (at once when it was before). A load error is logged as
    // "[HouseService] Error loading house: ..." and the operation still completes normally.
    platform::Task<> LoadHouseAssetAsync(int houseIndex);
    void UnloadHouse(int houseIndex);
    // The template key of a loaded house, for instantiating it.
    std::string LoadedKey(int houseIndex) const;

  private:
    struct Loaded {
        platform::GameObject* prefab = nullptr;
        std::string key;
    };
    platform::GameObject& PrefabRoot();

    std::shared_ptr<HouseConfig> config_;
    std::map<int, Loaded> loaded_;
    platform::GameObject* prefabRoot_ = nullptr;
};

}  // namespace hw::house
