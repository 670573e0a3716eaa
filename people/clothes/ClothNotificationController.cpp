/*
 * Decides whether an item deserves a new-item badge, from the seen list kept here and the
 * ownership and locks of AvailableClothContainer. Both must be set up first.
 */
#include "people/clothes/ClothNotificationController.h"

#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/SlotData.h"

#include <utility>

namespace hw::people {

ClothNotificationController::ClothNotificationController(std::shared_ptr<AvailableClothContainer> available)
    : available_(std::move(available)) {
    instance_ = this;
}

ClothNotificationController::~ClothNotificationController() {
    if (instance_ == this) instance_ = nullptr;
}

void ClothNotificationController::AddCheckedCloth(const SlotData& slotData) {
    checked_.Add(slotData.clothName);
}

bool ClothNotificationController::HasClothNotification(const SlotData& slotData) const {
    if (slotData.slotBuyType == SlotBuyType::None) return false;
    // Without a container the ownership and lock checks are skipped, and the seen list alone
    // decides.
    if (available_ && (available_->IsClothInInventory(slotData) ||
                       available_->IndexOfClothBlockedByTrophyRoad(slotData.clothName) != -1))
        return false;
    return !checked_.Contains(slotData.clothName);
}

}  // namespace hw::people
