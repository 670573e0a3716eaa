#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class HapticManager;
class ITrophyRoadFeatures;
class SoundsManager;
class UIButtonManager;
}  // namespace hw::core
namespace hw::platform {
class GameObject;
class IDisposable;
}  // namespace hw::platform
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
    // The camera's glide to the whole house when the room list shows, and back when the screen closes.
    static constexpr float kOverviewSeconds = 0.5f;
    static constexpr float kBackSeconds = 0.6f;

    // The feedback services (buttons, sounds, haptics) may be absent.
    struct Feedback {
        std::shared_ptr<core::UIButtonManager> buttons;
        std::shared_ptr<core::SoundsManager> sounds;
        std::shared_ptr<core::HapticManager> haptics;
    };

    using Inject = platform::Deps<HousesContainer, FurnitureRoomsNotificationController,
                                  core::ITrophyRoadFeatures, IFurniturePreviewViewControllerFactory,
                                  ObjectsCustomizeDataController, ISkinMaterialsService, ui::ScreenManager,
                                  core::UIButtonManager, core::SoundsManager, core::HapticManager>;
    SelectFurnitureRoomController(std::shared_ptr<HousesContainer> houses,
                                  std::shared_ptr<FurnitureRoomsNotificationController> notifications,
                                  std::shared_ptr<core::ITrophyRoadFeatures> features,
                                  std::shared_ptr<IFurniturePreviewViewControllerFactory> cards,
                                  std::shared_ptr<ObjectsCustomizeDataController> owned,
                                  std::shared_ptr<ISkinMaterialsService> skinMaterials,
                                  std::shared_ptr<ui::ScreenManager> screens,
                                  std::shared_ptr<core::UIButtonManager> buttons,
                                  std::shared_ptr<core::SoundsManager> sounds,
                                  std::shared_ptr<core::HapticManager> haptics);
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
    // One level up: from a piece's panel to its room, from a room to the room list.
    void Back();
    void Click() const;
    void Reset();
    void ClearMarkers();
    void ResetPanel();
    FurnitureMarkerView& AddMarker(const std::string& name, platform::Vector2 size);
    void AddModelRow(const std::string& objectGuid, const std::string& modelGuid, int uniqueIndex,
                     RoomFurnitureContainer& container);

    std::shared_ptr<HousesContainer> houses_;
    std::shared_ptr<FurnitureRoomsNotificationController> notifications_;
    std::shared_ptr<core::ITrophyRoadFeatures> features_;
    std::shared_ptr<IFurniturePreviewViewControllerFactory> cards_;
    std::shared_ptr<ObjectsCustomizeDataController> owned_;
    std::shared_ptr<ISkinMaterialsService> skinMaterials_;
    std::shared_ptr<ui::ScreenManager> screens_;
    Feedback feedback_;
    platform::WeakRef<BuyFurnitureButtonView> button_;
    platform::WeakRef<BuyFurniturePopup> popup_;
    std::vector<platform::WeakRef<FurnitureMarkerView>> markers_;
    std::vector<platform::WeakRef<platform::GameObject>> rows_;
    platform::WeakRef<Area> lastShownArea_;
    platform::Vector3 cameraPosBeforeOpen_{};
    std::shared_ptr<platform::IDisposable> roomNameBinding_;
    // The piece whose panel is open, to show its equipped look again when the panel goes.
    platform::WeakRef<RoomFurnitureContainer> panelRoom_;
    std::string panelObjectGuid_;
    int panelUniqueIndex_ = 0;
    platform::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::house
