#pragma once

#include <memory>
#include <string>

#include "house/ui/UpgradeRoomPopup.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::house {

class RoomFurnitureContainer;
class UpgradeRoomSkinsCreator;

// Drives one show of the upgrade-room offer (popup 704): fills the cards and the description, and closes
// at the first equip.
class UpgradeRoomPopupController : public ui::PopupController<UpgradeRoomPopup> {
  public:
    using Inject = platform::Deps<UpgradeRoomSkinsCreator>;
    explicit UpgradeRoomPopupController(std::shared_ptr<UpgradeRoomSkinsCreator> creator);

    void Setup(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
               RoomFurnitureContainer& container, int baseSkinIndex, bool baseSkinIsLocked);
    void OnClosed() override;

  protected:
    void OnViewCreated() override;

  private:
    std::shared_ptr<UpgradeRoomSkinsCreator> creator_;
    std::shared_ptr<platform::IDisposable> equipSubscription_;
};

}  // namespace hw::house
