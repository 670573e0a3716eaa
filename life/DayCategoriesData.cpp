/*
 * Finds a period's entry by a linear search; the returned pointer refers into CategoriesInfo and
 * lasts only while that vector is unchanged.
 */
#include "life/DayCategoriesData.h"

namespace hw::life {

const CategoryInfo* DayCategoriesData::GetCategoryInfo(core::DayTimeType dayTimeType) const {
    for (const CategoryInfo& info : CategoriesInfo)
        if (info.DayTimeType == dayTimeType) return &info;
    return nullptr;
}

}  // namespace hw::life
