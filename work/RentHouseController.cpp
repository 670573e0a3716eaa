#include "work/RentHouseController.h"

#include "core/house/HouseIndexContainer.h"

namespace hw::work {

void RentHouseController::Setup() {
    isRentActive_ =
        core::HouseIndexContainer::Instance().HouseIndex() != core::HouseIndexContainer::PrefsHouseIndex();
}

}  // namespace hw::work
