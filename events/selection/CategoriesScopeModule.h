#pragma once

#include <memory>

#include "platform/runtime/IScopeModule.h"

namespace hw::events {

struct CategoryCatalogSO;

// Wires the scripted-event categories into a scope: the catalogue, the group factory, the registry and
// the loader, one of each.
class CategoriesScopeModule : public platform::IScopeModule {
  public:
    // The catalogue to load; the game's settings asset when none is given.
    explicit CategoriesScopeModule(std::shared_ptr<CategoryCatalogSO> catalogSO = nullptr);
    void Configure(platform::ContainerBuilder& builder) override;

    std::shared_ptr<CategoryCatalogSO> catalogSO;
};

}  // namespace hw::events
