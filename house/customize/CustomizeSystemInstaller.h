#pragma once

#include <memory>

namespace hw::platform {
class ContainerBuilder;
}

namespace hw::house {

struct CustomizeHousesRegistrySO;

// Registers the furniture catalogue and its library service in the global container.
struct CustomizeSystemInstaller {
    // Without a registry the error is logged and an empty one is registered, so every lookup answers as
    // for a missing house.
    static void RegisterCustomizeSystem(platform::ContainerBuilder& builder,
                                        std::shared_ptr<CustomizeHousesRegistrySO> registry);
};

}  // namespace hw::house
