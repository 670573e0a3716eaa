/*
 * Registers the catalogue as a ready object and the factory, registry and loader by type with
 * singleton lifetime.
 */
#include "events/selection/CategoriesScopeModule.h"

#include "events/CategoryGroupsLoader.h"
#include "events/selection/CategoryCatalogSO.h"
#include "events/selection/CategoryGroupFactory.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "platform/runtime/ContainerBuilder.h"

namespace hw::events {

// Without a catalogue, a separate object is built from the settings asset, so catalogSO is set
// either way and Configure can register it without a test.
CategoriesScopeModule::CategoriesScopeModule(std::shared_ptr<CategoryCatalogSO> catalog)
    : catalogSO(catalog ? std::move(catalog)
                        : std::make_shared<CategoryCatalogSO>(CategoryCatalogSO::Instance())) {}

void CategoriesScopeModule::Configure(platform::ContainerBuilder& builder) {
    builder.RegisterInstance(catalogSO);
    builder.Register<CategoryGroupFactory>(platform::Lifetime::Singleton);
    builder.Register<CategoryGroupRegistry>(platform::Lifetime::Singleton);
    builder.Register<CategoryGroupsLoader>(platform::Lifetime::Singleton);
}

}  // namespace hw::events
