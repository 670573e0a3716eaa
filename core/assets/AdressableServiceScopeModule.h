#pragma once

#include "core/assets/SceneInstancePoolManager.h"
#include "platform/engine/Component.h"
#include "platform/runtime/IScopeModule.h"

namespace hw::core {

// A scene-placed alternative to the composition root's registration of the asset service. A scope that
// also runs the root's registration would register both twice.
class AdressableServiceScopeModule final : public platform::Component, public platform::IScopeModule {
  public:
    SceneInstancePoolManager* poolManager = nullptr;

    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::core
