/*
 * Keeps at most one group per category in a map sorted by category type, which is also the order
 * of GetAll and Dispose.
 */
#include "events/selection/CategoryGroupRegistry.h"

#include "events/selection/BaseCategoryGroup.h"

namespace hw::events {

CategoryGroupRegistry::~CategoryGroupRegistry() {
    // A registry created later has already put itself in instance_, so an older one that is
    // destroyed afterwards must leave it alone.
    if (instance_ == this) instance_ = nullptr;
}

void CategoryGroupRegistry::Register(std::shared_ptr<BaseCategoryGroup> group) {
    if (!group) return;
    // The type is read before the move below, which leaves group null.
    const ActionCategoryType type = group->ActionCategoryType();
    groups_[type] = std::move(group);
}

std::shared_ptr<BaseCategoryGroup> CategoryGroupRegistry::Get(ActionCategoryType type) const {
    auto it = groups_.find(type);
    return it == groups_.end() ? nullptr : it->second;
}

bool CategoryGroupRegistry::TryGet(ActionCategoryType type, std::shared_ptr<BaseCategoryGroup>& group) const {
    group = Get(type);
    return group != nullptr;
}

std::vector<std::shared_ptr<BaseCategoryGroup>> CategoryGroupRegistry::GetAll() const {
    std::vector<std::shared_ptr<BaseCategoryGroup>> all;
    all.reserve(groups_.size());
    for (const auto& [type, group] : groups_) all.push_back(group);
    return all;
}

void CategoryGroupRegistry::Dispose() {
    // Register turns null groups away, so the entries need no test here.
    for (const auto& [type, group] : groups_) group->Dispose();
    groups_.clear();
}

}  // namespace hw::events
