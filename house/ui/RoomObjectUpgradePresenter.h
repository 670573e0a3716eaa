#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class IPopupService;
class ScenePopups;
}  // namespace hw::ui

namespace hw::house {

class Area;
class FurnitureSkinsVisibilityService;
class ObjectsCustomizeDataController;
class RoomObject;

// Offers one newly placed piece: the camera goes to it, the HUD keeps only the balances, and the
// upgrade-room popup shows its visible skins until it closes.
class RoomObjectUpgradePresenter {
  public:
    using Inject = platform::Deps<ui::IPopupService, FurnitureSkinsVisibilityService,
                                  ObjectsCustomizeDataController, ui::ScenePopups>;
    // The offer opens through the house scene's popups, so its controller is the scene's.
    RoomObjectUpgradePresenter(std::shared_ptr<ui::IPopupService> popups,
                               std::shared_ptr<FurnitureSkinsVisibilityService> visibility,
                               std::shared_ptr<ObjectsCustomizeDataController> owned,
                               std::shared_ptr<ui::ScenePopups> scenePopups);

    // True when an offer was shown and has closed; false when the piece is not offered.
    platform::Task<bool> TryShow(RoomObject* roomObject, Area* area);

  private:
    std::shared_ptr<ui::IPopupService> popups_;
    std::shared_ptr<FurnitureSkinsVisibilityService> visibility_;
    std::shared_ptr<ObjectsCustomizeDataController> owned_;
    std::shared_ptr<ui::ScenePopups> scenePopups_;
};

}  // namespace hw::house
