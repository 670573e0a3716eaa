#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/selection/DataCategoryGroup.h"
#include "events/selection/LifeStageCategoryData.h"

namespace hw::events {

// Job events of the person's current work type, at the person's work level.
class WorkCategoryGroup : public DataCategoryGroup<WorkCategoryData> {
  public:
    using DataCategoryGroup::DataCategoryGroup;

    void Initialize() override;
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Dispose() override;
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override;

  private:
    const WorkCategoryData::GraphsData* EntryOf(core::WorkType workType) const;
};

}  // namespace hw::events
