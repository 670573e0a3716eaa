#include "work/RentHouseController.h"

#include "core/house/HouseIndexContainer.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/rent/RentSettings.h"

namespace hw::work {

void RentHouseController::Setup() {
    isRentActive_ =
        core::HouseIndexContainer::Instance().HouseIndex() != core::HouseIndexContainer::PrefsHouseIndex();
    if (!isRentActive_ && rentIncomeContainer_) rentIncomeContainer_->EnsureInitialized();
}

void RentHouseController::CollectRent(const HouseRentSettings& houseRentSettings) {
    onCollectedRent_.Invoke(houseRentSettings.TotalIncome());
}

}  // namespace hw::work
