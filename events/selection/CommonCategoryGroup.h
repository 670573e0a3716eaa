#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/selection/BaseCategoryData.h"
#include "events/selection/BaseCategoryGroup.h"

namespace hw::events {

// One list of graphs, walked in order or in a seeded shuffle per pass; progress is shared by the whole
// household and saved per category.
class CommonCategoryGroup : public BaseCategoryGroup {
  public:
    static constexpr const char* kProgressKeyFormat = "CategoryGraphsProgress_{0}";

    explicit CommonCategoryGroup(std::shared_ptr<const CommonCategoryData> data);

    void Initialize() override;
    events::ActionCategoryType ActionCategoryType() const override { return data_->ActionCategoryType; }
    const std::string& ActionCategoryName() const override { return data_->ActionCategoryName; }
    const platform::LocalizedString& ActionCategoryLocalizedName() const override {
        return data_->ActionCategoryLocalizedName;
    }
    void SetupLose() override;
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Dispose() override;

    const std::vector<std::shared_ptr<BaseGraph>>& Graphs() const { return data_->graphs.Get(); }
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override { return data_->graphs.Get(); }
    // Graphs of the category completed so far.
    int Progress() const;
    std::string ProgressKey() const;

  private:
    std::shared_ptr<const CommonCategoryData> data_;
};

}  // namespace hw::events
