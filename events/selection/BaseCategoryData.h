#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/ActionCategoryType.h"
#include "events/selection/CategoryGraphList.h"
#include "platform/ui/LocalizedString.h"

namespace hw::events {

// How a list of graphs is walked: in list order, or in a seeded shuffle per pass.
enum class CategorySelectionType : std::int32_t { Queue = 0, Random = 1 };
enum class CategoryCompleteType : std::int32_t { Repeat = 0, MoveToNext = 1 };

// A category data asset: which category it serves and its graphs; its kind chooses the group.
struct BaseCategoryData {
    virtual ~BaseCategoryData() = default;
    // The asset kind's name, as written in the asset ("CommonCategoryData").
    virtual std::string_view KindName() const = 0;
    // The asset's list of graphs, when its kind has one.
    virtual CategoryGraphList* GraphList() { return nullptr; }

    std::string ActionCategoryName;
    platform::LocalizedString ActionCategoryLocalizedName;
    events::ActionCategoryType ActionCategoryType = events::ActionCategoryType::None;
};

// One list played in order or in seeded random order, progress shared per category.
struct CommonCategoryData : BaseCategoryData {
    std::string_view KindName() const override { return "CommonCategoryData"; }
    CategoryGraphList* GraphList() override { return &graphs; }
    CategoryGraphList graphs;
    CategorySelectionType categorySelectionType = CategorySelectionType::Queue;
};

// The first playable graph of the list.
struct DangerCategoryData : BaseCategoryData {
    std::string_view KindName() const override { return "DangerCategoryData"; }
    CategoryGraphList* GraphList() override { return &graphs; }
    CategoryGraphList graphs;
};

}  // namespace hw::events
