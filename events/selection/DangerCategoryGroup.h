/*
 * Declares a category group that keeps no state beyond its data asset, so two requests differ only
 * when a graph's CanProcess answers differently.
 */
#pragma once

#include <memory>
#include <string>

#include "events/selection/BaseCategoryData.h"
#include "events/selection/BaseCategoryGroup.h"

namespace hw::events {

// The first graph of the list that the person can play; nothing is recorded.
class DangerCategoryGroup : public BaseCategoryGroup {
  public:
    explicit DangerCategoryGroup(std::shared_ptr<const DangerCategoryData> data);

    void Initialize() override;
    events::ActionCategoryType ActionCategoryType() const override { return data_->ActionCategoryType; }
    const std::string& ActionCategoryName() const override { return data_->ActionCategoryName; }
    const platform::LocalizedString& ActionCategoryLocalizedName() const override {
        return data_->ActionCategoryLocalizedName;
    }
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    // Has to exist for the base interface; both arguments are ignored.
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Dispose() override;
    // Goes through Get(), so it covers the full list, while Initialize and Dispose touch just the
    // graphs already loaded.
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override { return data_->graphs.Get(); }

  private:
    // Not null once constructed; the name getters return references into it.
    std::shared_ptr<const DangerCategoryData> data_;
};

}  // namespace hw::events
