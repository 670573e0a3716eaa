#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/selection/DataCategoryGroup.h"
#include "events/selection/LifeStageCategoryData.h"

namespace hw::events {

// School events by education stage; siblings in one stage share the furthest level once each has played a
// graph of it, and a person past the last stage leaves school.
class EducationCategoryGroup : public DataCategoryGroup<EducationCategoryData> {
  public:
    using DataCategoryGroup::DataCategoryGroup;

    void Initialize() override;
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override;
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>& graph) override;
    void Dispose() override;
    std::vector<std::shared_ptr<BaseGraph>> ReferencedGraphs() const override;
};

}  // namespace hw::events
