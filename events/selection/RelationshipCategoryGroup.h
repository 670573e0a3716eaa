#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/selection/DataCategoryGroup.h"
#include "events/selection/LifeStageCategoryData.h"

namespace hw::events {

// Relationship events of the person's stage; a couple shares one order and one level, and a stage that
// moves on puts the couple in the next stage after its last graph.
class RelationshipCategoryGroup : public DataCategoryGroup<RelationshipCategoryData> {
  public:
    using DataCategoryGroup::DataCategoryGroup;

    void Initialize() override;
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Dispose() override;
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override;
};

}  // namespace hw::events
