/*
 * Picks a day's plan by counting days from the house's unlock day: the listed days first, then the
 * loop. The pointers returned refer into the plan's own vectors.
 */
#include "life/DayDataCategoriesContainer.h"

#include "house/settings/SettingsContainer.h"

namespace hw::life {

namespace {

const DayCategoriesData* FirstHouseFirstDay() {
    const house::HouseSettings* first = house::SettingsContainer::Instance().GetSettings(0);
    const DayDataCategoriesContainer* plan = first ? first->dayDataCategoriesContainer.Get() : nullptr;
    if (!plan || plan->daysDataForHouse.dayCategoriesData.empty()) return nullptr;
    return &plan->daysDataForHouse.dayCategoriesData.front();
}

}  // namespace

const DayCategoriesData* DayDataCategoriesContainer::GetDayCategoriesData(
    std::int32_t dayNumber, std::int32_t unlockHouseDayNumber) const {
    // Widened to 64 bits first, since the difference of two 32-bit days may not fit in 32.
    const std::int64_t relative = static_cast<std::int64_t>(dayNumber) - unlockHouseDayNumber;
    if (relative == -1) return FirstHouseFirstDay();
    if (relative < 0) return nullptr;
    const auto& days = daysDataForHouse.dayCategoriesData;
    const auto& loop = daysDataForHouse.loopData;
    const auto n = static_cast<std::int64_t>(days.size());
    if (relative < n) return &days[static_cast<std::size_t>(relative)];
    if (loop.empty()) return nullptr;
    // With 3 listed days and a loop of 2, relative day 6 gives (6 - 3) % 2 = 1, the loop's second
    // plan.
    return &loop[static_cast<std::size_t>((relative - n) % static_cast<std::int64_t>(loop.size()))];
}

}  // namespace hw::life
