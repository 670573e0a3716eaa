/*
 * Creates the rent timers on demand, each stored at its own house index.
 */
#include "work/rent/RentIncomeContainer.h"

#include "core/house/HouseIndexContainer.h"

namespace hw::work {

void RentIncomeContainer::EnsureInitialized() {
    // The list only grows: with 3 reached it holds houses 0, 1 and 2, and controllers already
    // handed out keep their addresses.
    const int reached = core::HouseIndexContainer::PrefsHouseIndex();
    while (static_cast<int>(controllers_.size()) < reached)
        controllers_.push_back(std::make_unique<RentIncomeController>(static_cast<int>(controllers_.size())));
}

RentIncomeController* RentIncomeContainer::GetRentIncomeController(int houseIndex) {
    EnsureInitialized();
    if (houseIndex < 0 || houseIndex >= static_cast<int>(controllers_.size())) return nullptr;
    return controllers_[static_cast<std::size_t>(houseIndex)].get();
}

}  // namespace hw::work
