/*
 * Keeps the current and previous house indices in one process-wide object, starting from the saved
 * house.
 */
#include "house/HouseIndexContainer.h"

#include <algorithm>

#include "platform/runtime/Preferences.h"

namespace hw::house {

HouseIndexContainer& HouseIndexContainer::Instance() {
    static HouseIndexContainer instance;
    return instance;
}

HouseIndexContainer::HouseIndexContainer() : houseIndex_(PrefsHouseIndex()) {}

void HouseIndexContainer::SetHouseIndex(int houseIndex) {
    // Must come before the assignment below. Setting the same index again makes previous and
    // current equal.
    previousHouseIndex_ = houseIndex_;
    houseIndex_ = Clamp(houseIndex);
}

int HouseIndexContainer::PrefsHouseIndex() {
    return Clamp(platform::Preferences::Current().GetInt("HouseId", 0));
}

int HouseIndexContainer::Clamp(int houseIndex) {
    // With six houses, -1 becomes 0 and 9 becomes 5.
    return std::clamp(houseIndex, 0, HousesCount - 1);
}

}  // namespace hw::house
