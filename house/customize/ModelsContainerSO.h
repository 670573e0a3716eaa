#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetReference.h"

namespace hw::platform {
class Template;
}

namespace hw::house {

// One model a furniture object can show.
struct ModelEntry {
    std::string modelGuid;
    // The model's room-object template in hand ("template" in the catalogue); may be empty.
    std::shared_ptr<const platform::Template> prefab;
    // The loadable reference to the same template, preferred once loaded.
    std::optional<core::AssetReference> templateRef;

    bool HasAddressablePrefab() const { return templateRef && templateRef->RuntimeKeyIsValid(); }
};

// The models of a furniture object, in catalogue order.
struct ModelsContainerSO {
    std::vector<ModelEntry> entries;
};

}  // namespace hw::house
