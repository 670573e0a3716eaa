/*
 * Lets a caller preload, spawn and despawn without naming a scope, since none of the methods takes
 * a scope identifier.
 */
#pragma once

#include <vector>

#include "core/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// The asset service bound to one scope.
class IAddressableSpawnService {
  public:
    virtual ~IAddressableSpawnService() = default;

    virtual platform::Task<> PreloadScopeAsync(std::vector<AssetReference> assets) = 0;
    virtual void UnloadLocationScope() = 0;
    // A null result is possible, as the return type is a pointer; the parent is passed as a weak
    // reference, so holding it does not keep the transform alive.
    virtual platform::Task<platform::GameObject*> SpawnAsync(AssetReference assetRef,
                                                             platform::WeakRef<platform::Transform> parent,
                                                             platform::CancellationToken cancellation) = 0;
    virtual void Despawn(platform::GameObject* instance) = 0;
};

}  // namespace hw::core
