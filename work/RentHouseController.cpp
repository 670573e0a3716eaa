#include "work/RentHouseController.h"

#include "house/HouseIndexContainer.h"

namespace hw::work {

void RentHouseController::Setup() {
    isRentActive_ =
        house::HouseIndexContainer::Instance().HouseIndex() != house::HouseIndexContainer::PrefsHouseIndex();
}

}  // namespace hw::work
