#pragma once

#include <vector>

#include "core/assets/AssetReference.h"

namespace hw::house {

// The furniture catalogue of the houses.
class ICustomizeLibraryService {
  public:
    virtual ~ICustomizeLibraryService() = default;
    // Every furniture model template reference of that house's catalogue (may be empty).
    virtual std::vector<core::AssetReference> CollectAllModelPrefabRefs(int houseIndex) = 0;
};

}  // namespace hw::house
