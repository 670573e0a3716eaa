#pragma once

#include <map>
#include <memory>
#include <vector>

#include "events/ActionCategoryType.h"

namespace hw::events {

class BaseCategoryGroup;

// The category groups by the category they serve; a later group of a category replaces the earlier one.
class CategoryGroupRegistry {
  public:
    CategoryGroupRegistry() { instance_ = this; }
    ~CategoryGroupRegistry();
    CategoryGroupRegistry(const CategoryGroupRegistry&) = delete;
    CategoryGroupRegistry& operator=(const CategoryGroupRegistry&) = delete;

    static CategoryGroupRegistry* Instance() { return instance_; }

    void Register(std::shared_ptr<BaseCategoryGroup> group);
    // Null for a category without a group.
    std::shared_ptr<BaseCategoryGroup> Get(ActionCategoryType type) const;
    bool TryGet(ActionCategoryType type, std::shared_ptr<BaseCategoryGroup>& group) const;
    std::vector<std::shared_ptr<BaseCategoryGroup>> GetAll() const;
    // Disposes every group and forgets them.
    void Dispose();

  private:
    static inline CategoryGroupRegistry* instance_ = nullptr;
    std::map<ActionCategoryType, std::shared_ptr<BaseCategoryGroup>> groups_;
};

}  // namespace hw::events
