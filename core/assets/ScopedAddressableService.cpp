/*
 * Forwards each call to a shared asset service and supplies scopeId_ wherever that service asks
 * for a scope, so users of this object never name one themselves.
 */
#include "core/assets/ScopedAddressableService.h"

#include <utility>

namespace hw::core {

// inner must not be null, as no method here checks it before the call.
ScopedAddressableService::ScopedAddressableService(std::shared_ptr<IAddressableService> inner,
                                                   std::string scopeId)
    : inner_(std::move(inner)), scopeId_(std::move(scopeId)) {}

platform::Task<> ScopedAddressableService::PreloadScopeAsync(std::vector<AssetReference> assets) {
    return inner_->PreloadScopeAsync(scopeId_, std::move(assets));
}

void ScopedAddressableService::UnloadLocationScope() {
    // scopeId_ is passed on without being moved, so preloads and spawns can use it again after an
    // unload.
    inner_->UnloadScope(scopeId_);
}

platform::Task<platform::GameObject*> ScopedAddressableService::SpawnAsync(
    AssetReference assetRef, platform::WeakRef<platform::Transform> parent,
    platform::CancellationToken cancellation) {
    return inner_->SpawnAsync(std::move(assetRef), std::move(parent), std::move(cancellation), scopeId_);
}

// The instance alone says what to remove, so no scope goes with it.
void ScopedAddressableService::Despawn(platform::GameObject* instance) {
    inner_->Despawn(instance);
}

}  // namespace hw::core
