#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::events {

class BaseCategoryGroup;
struct BaseCategoryData;

// Builds the group that serves a category data asset, by the asset's kind.
class CategoryGroupFactory {
  public:
    using Inject = platform::Deps<>;

    // Null, with the error logged, for a kind without a group.
    std::shared_ptr<BaseCategoryGroup> Create(const std::shared_ptr<BaseCategoryData>& data) const;
};

}  // namespace hw::events
