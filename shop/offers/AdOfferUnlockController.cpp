/*
 * Turns the loaded house into a single open or closed flag that other code reads through
 * IsUnlocked. Initialize waits for the house, then OnHouseLoaded either sets the flag at once or
 * listens for opened areas until the settings' room comes up. The flag goes from false to true and
 * is not set back here.
 */
#include "shop/offers/AdOfferUnlockController.h"

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "shop/offers/AdOfferSettings.h"

namespace hw::shop {

AdOfferUnlockController::AdOfferUnlockController(std::shared_ptr<house::HousesContainer> houses,
                                                 std::shared_ptr<const AdOfferSettings> settings)
    : houses_(std::move(houses)), settings_(std::move(settings)) {}

AdOfferUnlockController::~AdOfferUnlockController() {
    // The token goes first, so a house that loads after this point finds it expired and leaves the
    // dead object alone.
    alive_.reset();
    Dispose();
}

void AdOfferUnlockController::Initialize() {
    if (!houses_) return;
    std::weak_ptr<bool> alive = alive_;
    houses_->WaitLoadHouse([this, alive] {
        if (!alive.expired()) OnHouseLoaded();
    });
}

void AdOfferUnlockController::OnHouseLoaded() {
    house::House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    if (house == nullptr || !settings_) return;
    house::AreasController* areas = house->AreasController();
    const core::AreaType room = settings_->RoomToUnlockHouse0();
    // House index 2 opens at once whatever the room's state; index 0 needs the room fully unlocked
    // already, or has to wait for it below.
    if (core::HouseIndexContainer::Instance().HouseIndex() > 0 ||
        (areas && areas->IsAreaFullUnlocked(room))) {
        isUnlocked_.SetValue(true);
        return;
    }
    if (areas == nullptr) return;
    areas_ = areas;
    openAreaId_ = areas->AddOnOpenArea([this, room](core::AreaType opened) {
        if (opened != room) return;
        isUnlocked_.SetValue(true);
        StopListening();
    });
}

void AdOfferUnlockController::StopListening() {
    if (house::AreasController* areas = areas_.Get(); areas && openAreaId_)
        areas->RemoveOnOpenArea(openAreaId_);
    // Zero means no listener, so a second call, as from the destructor after Dispose, removes
    // nothing.
    openAreaId_ = 0;
    areas_ = nullptr;
}

void AdOfferUnlockController::Dispose() {
    StopListening();
}

}  // namespace hw::shop
