#pragma once

#include <memory>
#include <string>

#include "events/selection/BaseCategoryGroup.h"

namespace hw::events {

// A group serving the category its data asset names; an absent asset serves an empty one.
template <typename Data>
class DataCategoryGroup : public BaseCategoryGroup {
  public:
    explicit DataCategoryGroup(std::shared_ptr<const Data> data)
        : data_(data ? std::move(data) : std::make_shared<const Data>()) {}

    events::ActionCategoryType ActionCategoryType() const override { return data_->ActionCategoryType; }
    const std::string& ActionCategoryName() const override { return data_->ActionCategoryName; }
    const platform::LocalizedString& ActionCategoryLocalizedName() const override {
        return data_->ActionCategoryLocalizedName;
    }

  protected:
    std::shared_ptr<const Data> data_;
};

}  // namespace hw::events
