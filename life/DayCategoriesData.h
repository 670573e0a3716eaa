#pragma once

#include <vector>

#include "core/model/DayTimeType.h"
#include "events/ActionCategoryType.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// One period of a day plan: step i of the period asks for CategoryTypes[i].
struct CategoryInfo {
    core::DayTimeType DayTimeType = core::DayTimeType::Morning;
    std::vector<events::ActionCategoryType> CategoryTypes;
};
HW_JSON_RECORD(CategoryInfo, DayTimeType, CategoryTypes)

// One day's plan: the categories of each period's steps.
struct DayCategoriesData {
    std::vector<CategoryInfo> CategoriesInfo;

    // The first entry for the period (a period listed twice uses its first entry); nullptr when absent.
    const CategoryInfo* GetCategoryInfo(core::DayTimeType dayTimeType) const;
};
HW_JSON_RECORD(DayCategoriesData, CategoriesInfo)

}  // namespace hw::life
