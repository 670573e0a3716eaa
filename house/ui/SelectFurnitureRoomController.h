#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class ITrophyRoadFeatures;
}
namespace hw::platform {
class GameObject;
}
namespace hw::ui {
class ScreenManager;
}

namespace hw::house {

class Area;
class BuyFurnitureButtonView;
class BuyFurniturePopup;
class FurnitureMarkerView;
class FurniturePreviewViewController;
class FurnitureRoomsNotificationController;
class HousesContainer;
class IFurniturePreviewViewControllerFactory;
class ISkinMaterialsService;
class ObjectsCustomizeDataController;
class RoomFurnitureContainer;
struct SelectCustomizeData;

// The furniture screen: the HUD button opens it on the rooms that have something to restyle (a button over
// each, marked while the room is new); a room shows a button over each of its pieces and walls; a piece
// opens its skin panel, one row of cards per model. Back goes up one level, the close button or a while
// without a touch closes the whole screen, and whatever was only previewed goes back to the equipped look.
class SelectFurnitureRoomController {
  public:
    using Inject = platform::Deps<HousesContainer, FurnitureRoomsNotificationController,
                                  core::ITrophyRoadFeatures, IFurniturePreviewViewControllerFactory,
                                  ObjectsCustomizeDataController, ISkinMaterialsService, ui::ScreenManager>;
    SelectFurnitureRoomController(std::shared_ptr<HousesContainer> houses,
                                  std::shared_ptr<FurnitureRoomsNotificationController> notifications,
                                  std::shared_ptr<core::ITrophyRoadFeatures> features,
                                  std::shared_ptr<IFurniturePreviewViewControllerFactory> cards,
                                  std::shared_ptr<ObjectsCustomizeDataController> owned,
                                  std::shared_ptr<ISkinMaterialsService> skinMaterials,
                                  std::shared_ptr<ui::ScreenManager> screens);
    ~SelectFurnitureRoomController();

    // Binds the HUD button and the screen; called once the house is in place.
    void Setup(BuyFurnitureButtonView* button, BuyFurniturePopup* popup);
    void Dispose();

    // The rooms that have something to restyle, in the house's order.
    std::vector<Area*> GetAvailableAreas() const;
    void RefreshNotificationStatus();

    // What the taps do.
    void BuyButton_OnClick();
    void CloseButton_OnClick();
    void Activate();
    void ActivateRoom(Area* area);
    void ActivatePiece(const SelectCustomizeData& entry);

  private:
    void Reset();
    void ClearMarkers();
    void ResetPanel();
    FurnitureMarkerView& AddMarker(const std::string& name, const std::string& text, platform::Vector2 size);
    void AddModelRow(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
                     RoomFurnitureContainer& container);

    std::shared_ptr<HousesContainer> houses_;
    std::shared_ptr<FurnitureRoomsNotificationController> notifications_;
    std::shared_ptr<core::ITrophyRoadFeatures> features_;
    std::shared_ptr<IFurniturePreviewViewControllerFactory> cards_;
    std::shared_ptr<ObjectsCustomizeDataController> owned_;
    std::shared_ptr<ISkinMaterialsService> skinMaterials_;
    std::shared_ptr<ui::ScreenManager> screens_;
    platform::WeakRef<BuyFurnitureButtonView> button_;
    platform::WeakRef<BuyFurniturePopup> popup_;
    std::vector<platform::WeakRef<FurnitureMarkerView>> markers_;
    std::vector<platform::WeakRef<platform::GameObject>> rows_;
    platform::WeakRef<Area> lastShownArea_;
    // The piece whose panel is open, to show its equipped look again when the panel goes.
    platform::WeakRef<RoomFurnitureContainer> panelRoom_;
    std::string panelObjectGuid_;
    int panelUniqueIndex_ = 0;
    platform::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::house
