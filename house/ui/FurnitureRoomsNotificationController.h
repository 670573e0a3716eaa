#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/AreaType.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"

namespace hw::house {

class HousesContainer;

// Whether the player has opened a room of the house in the furniture screen yet.
struct NotificationData {
    core::AreaType areaType = core::AreaType::None;
    bool isShowed = false;
};
HW_JSON_RECORD(NotificationData, areaType, isShowed)

// The rooms of the current house not yet visited in the furniture screen ("furnitureRoomsNotificationKey_N"):
// the badge of the furniture button counts them, each room's button carries a marker until it is opened.
class FurnitureRoomsNotificationController {
  public:
    using Inject = platform::Deps<HousesContainer>;
    explicit FurnitureRoomsNotificationController(std::shared_ptr<HousesContainer> houses);

    // Loads once the house is in place.
    void Setup();
    static std::string FurnitureRoomsNotificationKey();

    int GetNotificationCountToShow(const std::vector<core::AreaType>& areaTypes) const;
    bool IsNotificationShowed(core::AreaType areaType) const;
    // True when the flag changed (and the list was saved).
    bool SetNotificationShowed(core::AreaType areaType, bool value);

  private:
    void Load();

    std::shared_ptr<HousesContainer> houses_;
    std::vector<NotificationData> notificationsData_;
    bool isLoaded_ = false;
};

}  // namespace hw::house
