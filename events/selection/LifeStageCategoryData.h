#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/model/EducationType.h"
#include "core/model/RelationshipType.h"
#include "core/model/WorkType.h"
#include "events/selection/BaseCategoryData.h"
#include "events/selection/CategoryGraphList.h"

namespace hw::events {

// The graphs of one life stage: walked in order until the list is done, then looped over the graphs not
// kept out of the loop.
struct LifeStageGraphs {
    CategoryGraphList graphs;
    CategoryGraphList notLoopGraphs;
    CategorySelectionType categorySelectionType = CategorySelectionType::Queue;

    // The graph for a person at this level, or null when the loop has no graphs; under random selection
    // the list is shuffled with seed.
    std::shared_ptr<BaseGraph> Pick(int level, int seed) const;
    // Graphs not read yet are initialised when their list is first read.
    void Initialize() const;
    void Dispose() const;
    bool IsLast(const std::shared_ptr<BaseGraph>& graph) const;
    bool Contains(const std::shared_ptr<BaseGraph>& graph) const;
};

// Every graph of a list of stage entries, in list order, each once (a graph may serve several stages).
template <typename Entries>
std::vector<std::shared_ptr<BaseGraph>> AllStageGraphs(const Entries& entries) {
    std::vector<std::shared_ptr<BaseGraph>> all;
    for (const auto& entry : entries)
        for (const auto& graph : entry.stage.graphs.Get())
            if (std::find(all.begin(), all.end(), graph) == all.end()) all.push_back(graph);
    return all;
}

// Childhood events for children whose age is within [minAge, maxAge].
struct ChildHoodCategoryData : BaseCategoryData {
    std::string_view KindName() const override { return "ChildHoodCategoryData"; }
    CategoryGraphList* GraphList() override { return &stage.graphs; }
    int minAge = 0;
    int maxAge = 0;
    LifeStageGraphs stage;
};

// School events, one bracket per education stage, listed by rising age.
struct EducationCategoryData : BaseCategoryData {
    struct GraphsData {
        core::EducationType educationType = core::EducationType::None;
        int minAge = 0;
        int maxAge = 0;
        LifeStageGraphs stage;
    };
    std::string_view KindName() const override { return "EducationCategoryData"; }
    std::vector<GraphsData> graphsData;
};

// Relationship events, one entry per stage from looking for a partner to marriage.
struct RelationshipCategoryData : BaseCategoryData {
    struct GraphsData {
        core::RelationshipType relationshipType = core::RelationshipType::None;
        LifeStageGraphs stage;
        CategoryCompleteType categoryCompleteType = CategoryCompleteType::Repeat;
    };
    std::string_view KindName() const override { return "RelationshipCategoryData"; }
    std::vector<GraphsData> graphsData;
};

// Job events, one entry per work type.
struct WorkCategoryData : BaseCategoryData {
    struct GraphsData {
        core::WorkType workType = core::WorkType::None;
        LifeStageGraphs stage;
    };
    std::string_view KindName() const override { return "WorkCategoryData"; }
    std::vector<GraphsData> graphsData;
};

}  // namespace hw::events
