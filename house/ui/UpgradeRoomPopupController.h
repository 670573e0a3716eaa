#pragma once

#include <memory>
#include <string>

#include "house/ui/UpgradeRoomPopup.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class ITrophyRoadFeatures;
}

namespace hw::house {

class RoomFurnitureContainer;
class UpgradeRoomSkinsCreator;

// Drives one show of the upgrade-room offer (popup 704): fills the cards and the description, and closes
// at the first equip. Once the trophy road has opened the shop, its shop button opens it at its money
// section, over this popup.
class UpgradeRoomPopupController : public ui::PopupController<UpgradeRoomPopup> {
  public:
    using Inject = platform::Deps<UpgradeRoomSkinsCreator, core::ITrophyRoadFeatures>;
    UpgradeRoomPopupController(std::shared_ptr<UpgradeRoomSkinsCreator> creator,
                               std::shared_ptr<core::ITrophyRoadFeatures> features);

    void Setup(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
               RoomFurnitureContainer& container, int baseSkinIndex, bool baseSkinIsLocked);
    void OnClosed() override;

  protected:
    void OnViewCreated() override;

  private:
    std::shared_ptr<UpgradeRoomSkinsCreator> creator_;
    std::shared_ptr<core::ITrophyRoadFeatures> features_;
    std::shared_ptr<platform::IDisposable> equipSubscription_;
};

}  // namespace hw::house
