/*
 * Registers the asset service as a singleton behind its interface, and the pool manager as well
 * when one is assigned to the module.
 */
#include "core/assets/AdressableServiceScopeModule.h"

#include "core/assets/AddressableService.h"
#include "platform/runtime/ContainerBuilder.h"

namespace hw::core {

void AdressableServiceScopeModule::Configure(platform::ContainerBuilder& builder) {
    builder.Register<AddressableService>(platform::Lifetime::Singleton).As<IAddressableService>();
    if (poolManager) builder.RegisterComponent(poolManager).AsImplementedInterfaces();
}

}  // namespace hw::core
