/*
 * Keeps, for the current house, a list of rooms with a flag telling whether each was opened, and
 * stores it in the preferences as text. Setup waits for the house and then runs Load, which reads
 * the stored list or makes a new one from the house's areas. Until that has happened the count is
 * 0 and no room carries a marker. SetNotificationShowed changes a flag and is the only place that
 * writes the list back.
 */
#include "house/ui/FurnitureRoomsNotificationController.h"

#include <algorithm>
#include <optional>

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {

FurnitureRoomsNotificationController::FurnitureRoomsNotificationController(
    std::shared_ptr<HousesContainer> houses)
    : houses_(std::move(houses)) {}

// Built from the house index at the time of the call: index 2 gives
// "furnitureRoomsNotificationKey_2". A list loaded under one index must also be saved under that
// index, or it lands in another house's entry.
std::string FurnitureRoomsNotificationController::FurnitureRoomsNotificationKey() {
    return "furnitureRoomsNotificationKey_" +
           std::to_string(core::HouseIndexContainer::Instance().HouseIndex());
}

void FurnitureRoomsNotificationController::Setup() {
    if (!houses_) return;
    std::weak_ptr<HousesContainer> alive = houses_;
    houses_->WaitLoadHouse([this, alive] {
        if (alive.lock()) Load();
    });
}

void FurnitureRoomsNotificationController::Load() {
    notificationsData_.clear();
    platform::Preferences& prefs = platform::Preferences::Current();
    const std::string key = FurnitureRoomsNotificationKey();
    if (prefs.HasKey(key)) {
        std::optional<std::vector<NotificationData>> stored;
        const std::string text = prefs.GetString(key, "");
        // An empty text parses to nothing: an empty list, written again only when a flag changes.
        if (!text.empty() && !platform::TryParse(text, stored))
            platform::Log::Warning("[FurnitureRoomsNotificationController] " + key +
                                   " does not parse; no room is new");
        if (stored) notificationsData_ = std::move(*stored);
    } else if (House* house = houses_ ? houses_->CurrentHouse() : nullptr) {
        // Nothing is stored for this house yet, so its areas all start as not opened. The new list
        // is not saved here; until a flag changes, the next load makes it again.
        if (AreasController* areas = house->AreasController(); areas && areas->areasContainer)
            for (core::AreaType type : areas->areasContainer->GetAllAreaTypes())
                notificationsData_.push_back({type, false});
    }
    // Set even when the list stayed empty, in which case the count is 0 because unknown rooms are
    // taken as showed.
    isLoaded_ = true;
}

int FurnitureRoomsNotificationController::GetNotificationCountToShow(
    const std::vector<core::AreaType>& areaTypes) const {
    if (!isLoaded_) return 0;
    int count = 0;
    // With a list of A not showed and B showed, asking for A, B and an unknown C gives 1.
    for (core::AreaType type : areaTypes)
        if (!IsNotificationShowed(type)) ++count;
    return count;
}

bool FurnitureRoomsNotificationController::IsNotificationShowed(core::AreaType areaType) const {
    auto entry = std::find_if(notificationsData_.begin(), notificationsData_.end(),
                              [&](const NotificationData& d) { return d.areaType == areaType; });
    // A room the list does not know (added to the house after the list was made) carries no marker.
    return entry == notificationsData_.end() || entry->isShowed;
}

bool FurnitureRoomsNotificationController::SetNotificationShowed(core::AreaType areaType, bool value) {
    auto entry = std::find_if(notificationsData_.begin(), notificationsData_.end(),
                              [&](const NotificationData& d) { return d.areaType == areaType; });
    // An unknown room or an unchanged flag saves nothing, and the false result tells the caller
    // that its badge is still right.
    if (entry == notificationsData_.end() || entry->isShowed == value) return false;
    entry->isShowed = value;
    platform::Preferences::Current().SetString(FurnitureRoomsNotificationKey(),
                                               platform::Dump(notificationsData_));
    (void)platform::Preferences::Current().Save();
    return true;
}

}  // namespace hw::house
