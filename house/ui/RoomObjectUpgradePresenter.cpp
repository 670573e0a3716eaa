/*
 * Decides whether a newly placed piece has a real choice of skins and, if so, runs the whole offer
 * as one coroutine. TryShow first collects the piece's ids, its entry in the room and its visible
 * skins, and leaves with false while nothing has been touched yet. Then it moves the camera, trims
 * the HUD, waits for an earlier offer to go, shows the popup and waits for it to close. The room
 * may disappear during these waits, so after them it is reached only through a weak reference.
 */
#include "house/ui/RoomObjectUpgradePresenter.h"

#include "core/house/HouseIndexContainer.h"
#include "core/hud/IHudVisibility.h"
#include "house/areas/Area.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/FurnitureSkinsVisibilityService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/rooms/RoomObject.h"
#include "house/ui/UpgradeRoomPopupController.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/ScenePopups.h"

namespace hw::house {

RoomObjectUpgradePresenter::RoomObjectUpgradePresenter(
    std::shared_ptr<ui::IPopupService> popups, std::shared_ptr<FurnitureSkinsVisibilityService> visibility,
    std::shared_ptr<ObjectsCustomizeDataController> owned, std::shared_ptr<ui::ScenePopups> scenePopups)
    : popups_(std::move(popups)),
      visibility_(std::move(visibility)),
      owned_(std::move(owned)),
      scenePopups_(std::move(scenePopups)) {}

platform::Task<bool> RoomObjectUpgradePresenter::TryShow(RoomObject* roomObject, Area* area) {
    CustomizeModelController* model =
        roomObject ? roomObject->GetComponentInChildren<CustomizeModelController>(true) : nullptr;
    RoomFurnitureContainer* container = area ? area->roomFurnitureContainer : nullptr;
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    // A missing part means there is no offer, not an error, so the caller simply goes on.
    if (!model || !container || !library || !popups_ || !scenePopups_ || !visibility_) co_return false;
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    const std::string modelGuid = model->ModelGuid();
    const std::string objectGuid = library->GetObjectGuidByModel(houseIndex, modelGuid).value_or("");
    platform::Transform* viewPoint = &model->FurnitureViewPoint();
    const SelectCustomizeData* entry = nullptr;
    // A room can hold several pieces of the same object, so the guid alone is not enough. The view
    // point tells them apart: two chairs share a guid, but only one entry points at this model's
    // view point, and its index is the one needed.
    for (const SelectCustomizeData& data : container->SelectCustomizeDatas())
        if (data.objectGuid == objectGuid && data.furnitureViewPoint == viewPoint) {
            entry = &data;
            break;
        }
    if (!entry) co_return false;
    // Copied out here so that nothing after the waits has to read the entry.
    const int uniqueIndex = entry->uniqueObjectIndex;
    const SkinList skins = container->GetCustomizeSkins(objectGuid, modelGuid);
    if (skins.empty()) co_return false;
    const int baseIndex = FurnitureSkinsVisibilityService::BaseSkinIndex(skins);
    const bool baseLocked =
        visibility_->IsBaseSkinLocked(objectGuid, modelGuid, skins, baseIndex, houseIndex);
    // A single visible skin leaves nothing to choose, so at least two are needed. This is the last
    // exit before the camera and the HUD are changed.
    if (visibility_->GetVisibleSkins(objectGuid, modelGuid, skins, baseIndex, baseLocked, houseIndex).size() <
        2)
        co_return false;

    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (ui::FollowCameraHandler* follow = camera->FollowCameraHandler())
            follow->FollowTarget(viewPoint->position(), true, 0.5f);
    // The buy flow shows the HUD again when the unlock completes.
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoney();

    // From here on the coroutine can be suspended, and container must not be used directly after
    // that.
    platform::WeakRef<RoomFurnitureContainer> room(container);
    // The offer of the piece before may still be hiding: the next one is a show of its own.
    std::shared_ptr<ui::IPopupService> popups = popups_;
    // The predicate holds its own shared pointer to the popup service, so the service lives as
    // long as the wait does.
    platform::Task<> hidden =
        platform::WaitUntil([popups] { return popups->GetOpenView(ui::PopupId::UpgradeRoom) == nullptr; });
    co_await hidden;
    platform::Task<ui::IPopupService::HandlePtr> show = scenePopups_->ShowAsync(ui::PopupId::UpgradeRoom);
    ui::IPopupService::HandlePtr handle = co_await show;
    if (!handle) co_return false;
    auto controller = handle->GetController<UpgradeRoomPopupController>();
    if (!controller) {
        platform::Log::Error("Unknown controller");
        co_return false;
    }
    // If the room went away while the popup was opening, the popup gets no setup, but its closing
    // is still awaited below.
    if (RoomFurnitureContainer* alive = room.Get())
        controller->Setup(objectGuid, modelGuid, uniqueIndex, *alive, baseIndex, baseLocked);
    platform::Task<> closed = handle->WaitUntilClosedAsync();
    co_await closed;
    // Whatever was previewed, the piece shows its equipped skin again.
    if (RoomFurnitureContainer* alive = room.Get()) alive->SelectEquipped(objectGuid, uniqueIndex);
    co_return true;
}

}  // namespace hw::house
