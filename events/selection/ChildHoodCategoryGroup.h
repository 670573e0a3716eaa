#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/selection/DataCategoryGroup.h"
#include "events/selection/LifeStageCategoryData.h"

namespace hw::events {

// Childhood events for children of an age range; each child walks the list at its own childhood level.
class ChildHoodCategoryGroup : public DataCategoryGroup<ChildHoodCategoryData> {
  public:
    using DataCategoryGroup::DataCategoryGroup;

    void Initialize() override;
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Dispose() override;
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override;
};

}  // namespace hw::events
