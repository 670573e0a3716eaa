#include "life/DayCategoriesData.h"

namespace hw::life {

const CategoryInfo* DayCategoriesData::GetCategoryInfo(DayTimeType dayTimeType) const {
    for (const CategoryInfo& info : CategoriesInfo)
        if (info.DayTimeType == dayTimeType) return &info;
    return nullptr;
}

}  // namespace hw::life
