#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/IAddressableService.h"
#include "core/assets/IAddressableSpawnService.h"

namespace hw::core {

// The asset service seen through one scope (the farm's "Farm"): preloads, new loads of spawns and the
// unload all use that scope.
class ScopedAddressableService final : public IAddressableSpawnService {
  public:
    ScopedAddressableService(std::shared_ptr<IAddressableService> inner, std::string scopeId);

    platform::Task<> PreloadScopeAsync(std::vector<AssetReference> assets) override;
    void UnloadLocationScope() override;
    platform::Task<platform::GameObject*> SpawnAsync(AssetReference assetRef,
                                                     platform::WeakRef<platform::Transform> parent,
                                                     platform::CancellationToken cancellation) override;
    void Despawn(platform::GameObject* instance) override;

    const std::string& ScopeId() const { return scopeId_; }

  private:
    std::shared_ptr<IAddressableService> inner_;
    std::string scopeId_;
};

}  // namespace hw::core
