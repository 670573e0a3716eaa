#pragma once

#include <memory>

#include "core/popups/PopupControllerMap.h"
#include "core/popups/PopupId.h"
#include "core/popups/PopupRegistry.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Lifetime.h"

namespace hw::platform {
class Transform;
}

namespace hw::core {

// Registers the numbered-popup system in the global container and binds popup controllers to ids for
// as long as the container that registers them lives.
class PopupInstaller {
  public:
    static void RegisterPopupSystem(platform::ContainerBuilder& builder,
                                    std::shared_ptr<PopupRegistry> registry, platform::Transform* popupRoot);

    template <class TController>
    static void RegisterPopupController(platform::ContainerBuilder& builder, PopupId id,
                                        platform::Lifetime lifetime = platform::Lifetime::Transient) {
        builder.Register<TController>(lifetime).AsSelf();
        builder.RegisterBuildCallback([id](platform::IObjectResolver& resolver) {
            if (auto map = resolver.TryResolve<PopupControllerMap>()) map->template Register<TController>(id);
        });
        builder.RegisterDisposeCallback([id](platform::IObjectResolver& resolver) {
            if (auto map = resolver.TryResolve<PopupControllerMap>()) map->Unregister(id);
        });
    }
};

}  // namespace hw::core
