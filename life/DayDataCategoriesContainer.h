#pragma once

#include <cstdint>
#include <vector>

#include "life/DayCategoriesData.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// A house's day plans: the first days in order, then a loop repeated for ever.
struct DaysData {
    std::vector<DayCategoriesData> dayCategoriesData;
    std::vector<DayCategoriesData> loopData;
};
HW_JSON_RECORD(DaysData, dayCategoriesData, loopData)

// The day plan asset of one house (content/settings/DayDataCategoriesContainer_HouseN.json), referenced
// by its house settings.
struct DayDataCategoriesContainer {
    DaysData daysDataForHouse;

    // The plan of the day dayNumber for a house unlocked on unlockHouseDayNumber. The day before the
    // unlock day (a lose in a later house restarts there) plays the first house's first plan, whatever
    // this house is. nullptr where the plan has no entry (an empty list, or a day further before the
    // unlock day).
    const DayCategoriesData* GetDayCategoriesData(std::int32_t dayNumber,
                                                  std::int32_t unlockHouseDayNumber) const;
};
HW_JSON_RECORD(DayDataCategoriesContainer, daysDataForHouse)

}  // namespace hw::life
