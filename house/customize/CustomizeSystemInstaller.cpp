/*
 * Puts the furniture registry into the container together with one shared library service, which
 * is resolved through ICustomizeLibraryService.
 */
#include "house/customize/CustomizeSystemInstaller.h"

#include "core/assets/IGenericAssetHandleCache.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/CustomizeLibraryService.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Log.h"

namespace hw::house {

void CustomizeSystemInstaller::RegisterCustomizeSystem(platform::ContainerBuilder& builder,
                                                       std::shared_ptr<CustomizeHousesRegistrySO> registry) {
    if (!registry) {
        platform::Log::Error("[CustomizeSystemInstaller] Registry is NULL! Check inspector references.");
        // The service takes the registry as a constructor dependency, so some instance has to be
        // registered in this case too.
        registry = std::make_shared<CustomizeHousesRegistrySO>();
    }
    builder.RegisterInstance(std::move(registry));
    builder.Register<CustomizeLibraryService>(platform::Lifetime::Singleton).As<ICustomizeLibraryService>();
}

}  // namespace hw::house
