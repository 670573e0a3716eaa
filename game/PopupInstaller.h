#pragma once

#include <memory>

#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Lifetime.h"
#include "ui/popups/PopupControllerMap.h"
#include "ui/popups/PopupId.h"
#include "ui/popups/PopupRegistry.h"

namespace hw::platform {
class Transform;
}

namespace hw::game {

// Registers the numbered-popup system in the global container and binds popup controllers to ids for
// as long as the container that registers them lives.
class PopupInstaller {
  public:
    static void RegisterPopupSystem(platform::ContainerBuilder& builder,
                                    std::shared_ptr<ui::PopupRegistry> registry,
                                    platform::Transform* popupRoot);

    template <class TController>
    static void RegisterPopupController(platform::ContainerBuilder& builder, ui::PopupId id,
                                        platform::Lifetime lifetime = platform::Lifetime::Transient) {
        builder.Register<TController>(lifetime).AsSelf();
        builder.RegisterBuildCallback([id](platform::IObjectResolver& resolver) {
            if (auto map = resolver.TryResolve<ui::PopupControllerMap>())
                map->template Register<TController>(id);
        });
        builder.RegisterDisposeCallback([id](platform::IObjectResolver& resolver) {
            if (auto map = resolver.TryResolve<ui::PopupControllerMap>()) map->Unregister(id);
        });
    }
};

}  // namespace hw::game
