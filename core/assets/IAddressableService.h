#pragma once

#include <string>
#include <vector>

#include "core/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// Templates loaded by reference into named scopes and turned into pooled live instances.
class IAddressableService {
  public:
    virtual ~IAddressableService() = default;

    virtual platform::Task<> PreloadScopeAsync(std::string scopeId, std::vector<AssetReference> assets) = 0;
    virtual void UnloadScope(const std::string& scopeId) = 0;
    // An active instance at the parent's origin (or the pool root's), or nothing. A template not loaded yet
    // is loaded into scopeIdForNewLoads ("Default" when empty).
    virtual platform::Task<platform::GameObject*> SpawnAsync(AssetReference assetRef,
                                                             platform::WeakRef<platform::Transform> parent,
                                                             platform::CancellationToken cancellation,
                                                             std::string scopeIdForNewLoads) = 0;
    virtual void Despawn(platform::GameObject* instance) = 0;
};

}  // namespace hw::core
