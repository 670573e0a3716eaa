/*
 * Drives the furniture screen through three levels: an overview with a button per listed room, a
 * room with a button per piece, and a piece with a panel of skin cards. Setup wires the HUD button
 * and the screen once the feature unlocks. Opening leads to Activate, a room tap to ActivateRoom
 * and a piece tap to ActivatePiece, while Back climbs one level. Reset takes a level down and puts
 * a previewed piece back to its equipped look. Delayed callbacks that enter the controller first
 * check the shared alive_ flag, which Dispose lowers.
 */
#include "house/ui/SelectFurnitureRoomController.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/hud/IHudVisibility.h"
#include "core/localization/TextLabelExtensions.h"
#include "core/progression/ITrophyRoadFeatures.h"
#include "core/settings/AreaTypeToLocalizedName.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/customize/FurnitureSkinsVisibilityService.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/customize/RoomFurnitureSettings.h"
#include "house/ui/BuyFurnitureButtonView.h"
#include "house/ui/BuyFurniturePopup.h"
#include "house/ui/FurnitureMarkerView.h"
#include "house/ui/FurniturePreviewViewController.h"
#include "house/ui/FurniturePreviewViewControllerFactory.h"
#include "house/ui/FurnitureRoomsNotificationController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/UIClickDetector.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UiBuilders.h"

namespace hw::house {

using platform::GameObject;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

using Feature = core::TrophyRoadUnlockFeatureType;

// The room's name in the label, following the language; the area type's own name without an entry.
std::shared_ptr<platform::IDisposable> ShowRoomName(platform::Text* label, core::AreaType type) {
    if (!label) return nullptr;
    // The returned binding keeps the label in step with the language, so the caller has to hold it
    // and dispose of it when the label changes its room. A null result means the text was set once
    // and there is nothing to release.
    if (auto name = core::AreaTypeToLocalizedName::Instance().GetData(type))
        return core::TextLabelExtensions::BindTo(*name, label);
    label->SetText(std::string(EnumName(type)));
    return nullptr;
}

// A piece's button reads the last word of its object ("bed" of "h0-obj-bed"); the walls read "walls".
std::string PieceLabel(const std::string& objectGuid, bool walls) {
    if (walls) return "walls";
    // For "h0-obj-bed" the last dash is at 6, so the text from 7 on is "bed". Without a dash rfind
    // gives npos, npos + 1 wraps to 0, and the whole guid is shown.
    return objectGuid.substr(objectGuid.rfind('-') + 1);
}

// Null when there is no camera controller, so callers need a path that works without the camera
// move.
ui::FollowCameraHandler* FollowCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera ? camera->FollowCameraHandler() : nullptr;
}

void ActivateFreeCamera() {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (ui::FreeCameraHandler* free = camera->FreeCameraHandler()) free->ActivateFreeCamera();
}

}  // namespace

// --- setup -------------------------------------------------------------------------------------------------

SelectFurnitureRoomController::SelectFurnitureRoomController(
    std::shared_ptr<HousesContainer> houses,
    std::shared_ptr<FurnitureRoomsNotificationController> notifications,
    std::shared_ptr<core::ITrophyRoadFeatures> features,
    std::shared_ptr<IFurniturePreviewViewControllerFactory> cards,
    std::shared_ptr<ObjectsCustomizeDataController> owned,
    std::shared_ptr<ISkinMaterialsService> skinMaterials, std::shared_ptr<ui::ScreenManager> screens,
    std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<core::SoundsManager> sounds,
    std::shared_ptr<core::HapticManager> haptics)
    : houses_(std::move(houses)),
      notifications_(std::move(notifications)),
      features_(std::move(features)),
      cards_(std::move(cards)),
      owned_(std::move(owned)),
      skinMaterials_(std::move(skinMaterials)),
      screens_(std::move(screens)),
      feedback_{std::move(buttons), std::move(sounds), std::move(haptics)} {}

// Covers an owner that never called Dispose; after an earlier call the button and the screen
// references are empty and those steps are skipped.
SelectFurnitureRoomController::~SelectFurnitureRoomController() {
    Dispose();
}

// Lowers the flag before anything else, so a camera arrival, a timer or an unlock that comes later
// returns without touching this object. Setup does not raise it again, so a new visit to the house
// needs a new controller.
void SelectFurnitureRoomController::Dispose() {
    *alive_ = false;
    subscriptions_.Dispose();
    // Needs popup_ and the room still referenced, so it runs before the references are dropped at
    // the end.
    Reset();
    // The button and the screen outlive the house scene: the next visit wires them again.
    if (BuyFurnitureButtonView* view = button_.Get(); view && view->Button)
        view->Button->onClick().RemoveAllListeners();
    if (BuyFurniturePopup* screen = popup_.Get()) {
        // The timer belongs to the screen, which lives on, so it has to be stopped here.
        screen->StopInactivityTimer();
        if (screen->CloseButton) screen->CloseButton->onClick().RemoveAllListeners();
        if (screen->BackButton) screen->BackButton->onClick().RemoveAllListeners();
        if (screen->BackClickDetector) screen->BackClickDetector->OnClick().Clear();
        if (screen->gameObject().activeSelf()) screen->Hide(true);
    }
    button_.Reset();
    popup_.Reset();
}

// Expects one call per controller: each call would add its own listeners to the same button and
// screen. Either argument may be null; the feature callback then wires nothing.
void SelectFurnitureRoomController::Setup(BuyFurnitureButtonView* button, BuyFurniturePopup* popup) {
    button_ = button;
    popup_ = popup;
    // Locked until the feature callback below says otherwise, which also means the button has no
    // click listener before then.
    if (button) button->SetUnlocked(false);
    if (House* house = houses_ ? houses_->CurrentHouse() : nullptr)
        if (AreasController* areas = house->AreasController()) {
            std::shared_ptr<bool> alive = alive_;
            auto id = areas->AddOnOpenArea([this, alive](core::AreaType) {
                if (*alive) RefreshNotificationStatus();
            });
            platform::WeakRef<AreasController> source(areas);
            // Opening an area can add a room to the list, hence the subscription. It is undone
            // through a weak reference because the areas may be gone before the controller is
            // disposed.
            subscriptions_.Add(platform::Disposable([source, id] {
                if (AreasController* opened = source.Get()) opened->RemoveOnOpenArea(id);
            }));
        }
    RefreshNotificationStatus();
    if (!features_) return;
    std::shared_ptr<bool> alive = alive_;
    features_->WaitFeatureUnlock(Feature::Customization, [this, alive] {
        if (!*alive) return;
        BuyFurnitureButtonView* view = button_.Get();
        BuyFurniturePopup* screen = popup_.Get();
        // Both are looked up again here, since the unlock may come long after Setup and either may
        // have been destroyed by then.
        if (!view || !screen) return;
        view->SetUnlocked(true);
        RefreshNotificationStatus();
        if (view->Button)
            view->Button->onClick().AddListener([this, alive] {
                if (*alive) BuyButton_OnClick();
            });
        if (screen->CloseButton)
            screen->CloseButton->onClick().AddListener([this, alive] {
                if (*alive) CloseButton_OnClick();
            });
        if (screen->BackButton)
            screen->BackButton->onClick().AddListener([this, alive] {
                if (*alive) Back();
            });
        if (screen->BackClickDetector)
            screen->BackClickDetector->OnClick().Add([this, alive] {
                if (*alive) Back();
            });
    });
}

// Shared by the back button and a tap on the background. The active state of the back button tells
// whether there is a level to leave, and a non-empty panelObjectGuid_ tells a piece from a room.
void SelectFurnitureRoomController::Back() {
    BuyFurniturePopup* screen = popup_.Get();
    // Only the room and piece levels have a way back.
    if (!screen || !screen->BackButton || !screen->BackButton->gameObject().activeSelf()) return;
    if (!panelObjectGuid_.empty()) {
        if (feedback_.sounds) (void)feedback_.sounds->PlaySound(core::SoundContainer::Instance().PopupClose);
        if (feedback_.haptics) feedback_.haptics->PlayHaptic(core::HapticTypes::Selection);
        // From a piece the way leads to its room, remembered by ActivateRoom; Reset leaves
        // lastShownArea_ alone. Reset must come before ActivateRoom, since it clears
        // panelObjectGuid_, and the next Back would otherwise take the room for a piece.
        Area* area = lastShownArea_.Get();
        Reset();
        if (area) ActivateRoom(area);
        return;
    }
    Click();
    // From a room the way leads to the overview. Reset turns background taps on and Activate turns
    // them off again, so the two calls cannot be swapped.
    Reset();
    Activate();
}

void SelectFurnitureRoomController::Click() const {
    // The cast picks the overload that takes a transform; the click has no particular button as
    // its source.
    if (feedback_.buttons) feedback_.buttons->OnClick(static_cast<platform::Transform*>(nullptr));
}

// --- the button --------------------------------------------------------------------------------------------

std::vector<Area*> SelectFurnitureRoomController::GetAvailableAreas() const {
    // An empty list stands for a house or areas that are not there yet, so callers need no check
    // of their own.
    std::vector<Area*> listed;
    House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    AreasController* areas = house ? house->AreasController() : nullptr;
    if (!areas) return listed;
    // A room not bought yet has only its walls registered: it has nothing to restyle until its first stage.
    for (Area* area : areas->Areas())
        if (area && area->roomFurnitureContainer &&
            !area->roomFurnitureContainer->SelectCustomizeDatas().empty() &&
            areas->GetAreaUnlockIndex(area->AreaType()) > 0)
            listed.push_back(area);
    return listed;
}

void SelectFurnitureRoomController::RefreshNotificationStatus() {
    std::vector<core::AreaType> types;
    // Only rooms that get a button in the overview are counted, so the badge never promises a room
    // the player cannot find there.
    for (Area* area : GetAvailableAreas()) types.push_back(area->AreaType());
    const int count = notifications_ ? notifications_->GetNotificationCountToShow(types) : 0;
    if (BuyFurnitureButtonView* view = button_.Get()) view->SetNotificationStatus(count);
}

void SelectFurnitureRoomController::BuyButton_OnClick() {
    BuyFurniturePopup* screen = popup_.Get();
    if (!screen) return;
    Click();
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoneyAndTickets();
    // Through the scene's popups, so the house knows a popup is open (its ground buttons step aside).
    if (ui::PopupManager* popups = screen->GetComponentInParent<ui::PopupManager>(true))
        popups->ShowPopup(screen);
    else
        screen->Show(false);
    // The panel may not be left over from an earlier visit, because the overview is the first
    // level.
    if (screen->CustomizationPopup) screen->CustomizationPopup->SetActive(false);
    Activate();
    std::shared_ptr<bool> alive = alive_;
    // After the set time without activity the screen closes by the same path as a press on the
    // close button.
    screen->StartInactivityTimer(RoomFurnitureSettings::Instance().UnActivityDuration, [this, alive] {
        if (*alive) CloseButton_OnClick();
    });
}

void SelectFurnitureRoomController::CloseButton_OnClick() {
    Click();
    ActivateFreeCamera();
    // Runs before the screen hides, so markers and cards are gone and a previewed piece is back to
    // its equipped skin during the fade.
    Reset();
    BuyFurniturePopup* screen = popup_.Get();
    if (!screen) return;
    screen->StopInactivityTimer();
    // The hide callback gets copies of what it needs and does not capture this, so it can finish,
    // show the HUD and return the camera even if the controller is gone by then.
    std::shared_ptr<ui::ScreenManager> screens = screens_;
    const platform::Vector3 before = cameraPosBeforeOpen_;
    screen->Hide(false, [screens, before] {
        if (ui::GameScreen* game = screens ? screens->GetScreen<ui::GameScreen>() : nullptr)
            game->ShowViews(false, false);
        // The camera glides back to where the last level had it.
        if (ui::FollowCameraHandler* follow = FollowCamera())
            follow->FollowTarget(before, false, kBackSeconds, [] { ActivateFreeCamera(); });
        else
            ActivateFreeCamera();
    });
}

// --- the screen's levels -----------------------------------------------------------------------------------

void SelectFurnitureRoomController::Reset() {
    // Leaves the screen in a neutral state between levels: no markers, no panel, no title, no back
    // button. The next level switches on what it needs.
    ClearMarkers();
    ResetPanel();
    if (roomNameBinding_) roomNameBinding_->Dispose();
    roomNameBinding_.reset();
    if (BuyFurniturePopup* screen = popup_.Get()) {
        if (screen->RoomNameRoot) screen->RoomNameRoot->SetActive(false);
        if (screen->BackButton) screen->BackButton->gameObject().SetActive(false);
        // Background taps stay on from here. ActivateRoom and ActivatePiece rely on that and do
        // not turn them on themselves; only Activate turns them off.
        if (screen->BackClickDetector) screen->BackClickDetector->SetRaycastActivity(true);
    }
}

void SelectFurnitureRoomController::ClearMarkers() {
    // The references are weak, so a marker that was already destroyed together with the screen is
    // passed over.
    for (const auto& marker : markers_)
        if (FurnitureMarkerView* view = marker.Get()) GameObject::Destroy(&view->gameObject());
    markers_.clear();
}

// Needs popup_ and its SelectRoomsViewRoot to be set. The marker is returned without listeners and
// without points to stand at; the caller calls Show and adds the click.
FurnitureMarkerView& SelectFurnitureRoomController::AddMarker(const std::string& name,
                                                              platform::Vector2 size) {
    BuyFurniturePopup& screen = *popup_.Get();
    platform::RectTransform& node = Node(name, *screen.SelectRoomsViewRoot, {0, 0}, size);
    FurnitureMarkerView& marker = node.gameObject().AddComponent<FurnitureMarkerView>();
    marker.transformRoot = &node;
    marker.SelectButton = &AddButton(node, "furniture/marker");
    // Read back from the button's own node, so it has to follow AddButton.
    marker.Icon = node.gameObject().GetComponent<platform::Image>();
    // Label, text size and dot follow from the marker's size: 300 by 110 gives a label of 290 by
    // 90, text of 38.5 and a dot at 140, 45, near the upper right corner.
    marker.label = &AddText(Node("Label", node, {0, 0}, {size.x - 10, size.y - 20}), size.y * 0.35f);
    platform::RectTransform& dot = Node("New", node, {size.x / 2 - 10, size.y / 2 - 10}, {40, 40});
    AddImage(dot, "hud/badge", false);
    marker.marker = &dot.gameObject();
    markers_.emplace_back(&marker);
    return marker;
}

void SelectFurnitureRoomController::Activate() {
    BuyFurniturePopup* screen = popup_.Get();
    if (!screen || !screen->SelectRoomsViewRoot) return;
    // Hidden for the length of the camera move; the arrival callback shows it again.
    if (screen->CloseButton) screen->CloseButton->gameObject().SetActive(false);
    ClearMarkers();
    if (screen->BackClickDetector) screen->BackClickDetector->SetRaycastActivity(false);
    if (screen->BackButton) screen->BackButton->gameObject().SetActive(false);
    House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    std::shared_ptr<bool> alive = alive_;
    // Weak references, because the camera may arrive after the markers or the areas have been
    // destroyed.
    std::vector<std::pair<platform::WeakRef<FurnitureMarkerView>, platform::WeakRef<Area>>> rooms;
    for (Area* area : GetAvailableAreas()) {
        platform::Transform& point = area->roomFurnitureContainer->CameraFocusPoint();
        FurnitureMarkerView& marker =
            AddMarker("Room_" + std::string(EnumName(area->AreaType())), {300, 110});
        marker.SetLabelBinding(ShowRoomName(marker.label, area->AreaType()));
        // Start and end are the same point and the speed is 0, so a room's marker stands at its
        // room from the start.
        marker.Show(point, point, 0);
        // Without a notification service rooms count as showed, and no dot appears.
        const bool showed = !notifications_ || notifications_->IsNotificationShowed(area->AreaType());
        if (marker.marker) marker.marker->SetActive(!showed);
        rooms.emplace_back(&marker, area);
    }
    // The room buttons take taps, and the close button shows, once the camera has arrived.
    auto arrived = [this, alive, rooms] {
        if (!*alive) return;
        ActivateFreeCamera();
        for (const auto& [view, room] : rooms) {
            FurnitureMarkerView* marker = view.Get();
            if (!marker || !marker->SelectButton) continue;
            platform::WeakRef<Area> chosenRoom = room;
            marker->SelectButton->onClick().AddListener([this, alive, chosenRoom] {
                if (!*alive) return;
                // The area is fetched before Reset, which destroys the markers, this one included.
                Area* chosen = chosenRoom.Get();
                if (!chosen) return;
                Click();
                Reset();
                // The call is true only when the flag really changed, so coming back to a known
                // room does not recount the badge.
                if (notifications_ && notifications_->SetNotificationShowed(chosen->AreaType(), true))
                    RefreshNotificationStatus();
                ActivateRoom(chosen);
            });
        }
        if (BuyFurniturePopup* shown = popup_.Get(); shown && shown->CloseButton)
            shown->CloseButton->gameObject().SetActive(true);
    };
    ui::CameraController* camera = ui::CameraController::Instance();
    // Taken each time the overview starts, not just on opening. After a return from a room it
    // holds the camera's place at that moment, and closing the screen glides back to there.
    if (platform::Camera* scene = camera ? camera->SceneCamera() : nullptr)
        cameraPosBeforeOpen_ = scene->transform().position();
    // The camera goes to the whole house, at its usual distance (the zoom point stands on the ground); the
    // player may pan and zoom there.
    if (ui::FollowCameraHandler* follow = FollowCamera(); follow && house && house->FurnitureZoomPoint())
        follow->FollowTarget(house->FurnitureZoomPoint()->position(), true, kOverviewSeconds, arrived);
    else
        arrived();
}

// Expects Reset to have run before, as it removes the former level's markers and turns on
// background taps. The close button needs no care here, since rooms can be picked only after it
// was shown.
void SelectFurnitureRoomController::ActivateRoom(Area* area) {
    BuyFurniturePopup* screen = popup_.Get();
    if (!screen || !area) return;
    // Stored first, so that Back from one of this room's pieces finds its way here.
    lastShownArea_ = area;
    if (screen->BackButton) screen->BackButton->gameObject().SetActive(true);
    if (screen->RoomNameRoot) screen->RoomNameRoot->SetActive(true);
    // Going from one room to another must release the old binding, or a language change would
    // write the former room's name into the label.
    if (roomNameBinding_) roomNameBinding_->Dispose();
    roomNameBinding_ = ShowRoomName(screen->RoomNameLabel, area->AreaType());
    // The camera keeps the room in view: its furniture, else the point where its next stage is bought.
    platform::Transform* target =
        area->roomFurnitureContainer ? &area->roomFurnitureContainer->CameraFocusPoint() : nullptr;
    if (!target) {
        House* house = houses_ ? houses_->CurrentHouse() : nullptr;
        // Writes the point into target when it finds one; if not, target stays null and the error
        // below is logged.
        if (AreasController* areas = house ? house->AreasController() : nullptr)
            areas->TryGetAreaBuyPoint(area->AreaType(), target);
    }
    if (!target) {
        platform::Log::Error(platform::Format("[{0}] Can't focus camera: missing buy point for area {1}.",
                                              "SelectFurnitureInRoomController", EnumName(area->AreaType())));
        // The title and the back button are already on, so the player can still leave the room.
        return;
    }
    if (ui::FollowCameraHandler* follow = FollowCamera()) follow->FollowTarget(*target, false, 0);
    if (!area->roomFurnitureContainer) return;
    RoomFurnitureContainer& container = *area->roomFurnitureContainer;
    const RoomFurnitureSettings& settings = RoomFurnitureSettings::Instance();
    std::shared_ptr<bool> alive = alive_;
    Click();
    int index = 0;
    for (const SelectCustomizeData& entry : container.SelectCustomizeDatas()) {
        // An entry without a view point has no place for a button. It does not use up a number
        // either, because index grows only when a marker is made.
        if (!entry.furnitureViewPoint) continue;
        // The walls are registered under the room's own guid, which is how they differ from the
        // furniture.
        const bool walls = entry.objectGuid == container.RoomGuid();
        FurnitureMarkerView& marker = AddMarker("Piece_" + std::to_string(index++), {170, 70});
        if (marker.label) marker.label->SetText(PieceLabel(entry.objectGuid, walls));
        if (marker.marker) marker.marker->SetActive(false);
        if (const std::string* icon = settings.GetRoomObjectIcon(entry.roomObjectType); icon && marker.Icon)
            marker.Icon->SetSprite(*icon);
        // The button travels from the room's focus point to its piece at the speed from the
        // settings.
        marker.Show(*target, *entry.furnitureViewPoint, settings.FurnitureViewLerpMoveSpeed);
        // A copy, so the listener does not hold a reference into the container's list.
        SelectCustomizeData chosen = entry;
        platform::WeakRef<RoomFurnitureContainer> room(&container);
        marker.SelectButton->onClick().AddListener([this, alive, chosen, room] {
            // The entry leads to its container, so the room has to be alive before ActivatePiece
            // uses it.
            if (!*alive || !room.IsAlive()) return;
            Click();
            ActivatePiece(chosen);
        });
    }
}

void SelectFurnitureRoomController::ActivatePiece(const SelectCustomizeData& entry) {
    BuyFurniturePopup* screen = popup_.Get();
    RoomFurnitureContainer* container = entry.roomFurnitureContainer;
    if (!screen || !container || !screen->customizationSetupsRoot) return;
    const RoomFurnitureSettings& settings = RoomFurnitureSettings::Instance();
    if (ui::FollowCameraHandler* follow = FollowCamera(); follow && entry.furnitureViewPoint)
        follow->FollowTarget(*entry.furnitureViewPoint, false, 0, settings.CameraOffsetOnCustomization);
    // Only the markers and an older panel go, not the whole level: the room's title and the
    // background taps stay as ActivateRoom left them.
    ClearMarkers();
    ResetPanel();
    if (screen->BackButton) screen->BackButton->gameObject().SetActive(true);
    // These three fields must be set after ResetPanel, which uses the old values to restore the
    // former piece and then clears them. They let the next ResetPanel undo a preview on this
    // piece, and the guid tells Back which level is open.
    panelRoom_ = container;
    panelObjectGuid_ = entry.objectGuid;
    panelUniqueIndex_ = entry.uniqueObjectIndex;
    std::vector<std::shared_ptr<const FurnitureSkinData>> warm;
    for (const std::string& model : container->GetModelsGuids(entry.objectGuid)) {
        // Gathers the skins of all the piece's models, including models for which AddModelRow
        // makes no row.
        for (const auto& skin : container->GetCustomizeSkins(entry.objectGuid, model)) warm.push_back(skin);
        AddModelRow(entry.objectGuid, model, entry.uniqueObjectIndex, *container);
    }
    if (skinMaterials_ && !warm.empty())
        skinMaterials_
            ->SoftPreloadSkinsAsync(core::HouseIndexContainer::Instance().HouseIndex(), std::move(warm))
            .Forget();
    if (screen->unlockNewHousesRoot)
        screen->unlockNewHousesRoot->SetActive(container->HasLockedState(entry.objectGuid));
    if (screen->CustomizationPopup) screen->CustomizationPopup->SetActive(true);
}

// --- the skin panel ----------------------------------------------------------------------------------------

void SelectFurnitureRoomController::AddModelRow(const std::string& objectGuid, const std::string& modelGuid,
                                                int uniqueIndex, RoomFurnitureContainer& container) {
    BuyFurniturePopup& screen = *popup_.Get();
    const SkinList skins = container.GetCustomizeSkins(objectGuid, modelGuid);
    if (skins.empty()) {
        platform::Log::Warning("[BuyFurnitureCustomizationPopup.Init] Skip model with no skins. obj=" +
                               objectGuid + " model=" + modelGuid);
        return;
    }
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    const int baseIndex = FurnitureSkinsVisibilityService::BaseSkinIndex(skins);
    // Stays false for a model without a base skin, so nothing in its row is held back by one.
    bool baseLocked = false;
    if (baseIndex >= 0) {
        const auto& base = skins[static_cast<std::size_t>(baseIndex)];
        const bool owned = owned_ && owned_->IsSkinBought(objectGuid, modelGuid, base->SkinGuid);
        // A model whose base skin can only be granted elsewhere is not offered until it is.
        if (base->UnlockType == UnlockFurnitureType::Purchase && !owned) return;
        // Equality counts as locked. In house 2 an unowned base skin with index 2 holds the other
        // skins of its row until it is bought, while one with index 1 holds nothing.
        baseLocked = base->HouseUnlockIndex >= houseIndex && !owned;
    }
    const float rowHeight = FurniturePreviewViewControllerFactory::kCardHeight + 30;
    // A row is 380 + 30 = 410 high, and rows_ still counts only the earlier ones: the first is at
    // 0, the second at -410. Models that returned above leave no gap.
    platform::RectTransform& rowNode =
        Node("Model_" + modelGuid, *screen.customizationSetupsRoot,
             {0, -rowHeight * static_cast<float>(rows_.size())}, {1060, rowHeight});
    rows_.emplace_back(&rowNode.gameObject());
    // 280 * 0.62 = 173.6 between cards that are drawn at 0.6 scale, 168 wide, so 5.6 is left
    // between neighbours.
    const float step = FurniturePreviewViewControllerFactory::kCardWidth * 0.62f;
    std::vector<platform::WeakRef<FurniturePreviewViewController>> others;
    FurniturePreviewViewController* baseCard = nullptr;
    int column = 0;
    // The position in skins is kept as i because baseIndex refers to it, while column counts only
    // the cards that are made: they stand at -450, -276.4, -102.8 and so on.
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const auto& skin = skins[i];
        if (!skin) continue;
        // Same rule as for the base skin: a skin of this kind appears only once it is owned.
        if (skin->UnlockType == UnlockFurnitureType::Purchase &&
            !(owned_ && owned_->IsSkinBought(objectGuid, modelGuid, skin->SkinGuid)))
            continue;
        FurniturePreviewViewController* card = cards_ ? cards_->Create(rowNode) : nullptr;
        if (!card) continue;
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&card->transform())) {
            rect->SetAnchoredPosition({-450 + step * static_cast<float>(column++), 0});
            rect->SetLocalScale({0.6f, 0.6f, 1});
        }
        // The base card is never held by its own lock, or the row could not be opened. The house
        // test is strict, unlike the one for baseLocked: in house 2 a base skin with index 2 locks
        // the others yet can be bought itself.
        card->Initialize(static_cast<int>(i) != baseIndex && baseLocked, houseIndex < skin->HouseUnlockIndex,
                         skin, objectGuid, modelGuid, uniqueIndex, &container);
        if (static_cast<int>(i) == baseIndex)
            baseCard = card;
        else
            others.emplace_back(card);
    }
    // Buying the base skin opens the others of the row at once.
    if (baseCard)
        baseCard->OnSkinBought().Add([others] {
            for (const auto& other : others)
                if (FurniturePreviewViewController* card = other.Get()) card->TryUnlock();
        });
}

// Safe to call with no panel open: there are no rows, and panelRoom_ is empty, so nothing is
// restored.
void SelectFurnitureRoomController::ResetPanel() {
    for (const auto& row : rows_)
        if (GameObject* alive = row.Get()) GameObject::Destroy(alive);
    // The next panel places its rows by the size of this list, so it must be empty for the first
    // row to start at 0.
    rows_.clear();
    if (BuyFurniturePopup* screen = popup_.Get(); screen && screen->CustomizationPopup)
        screen->CustomizationPopup->SetActive(false);
    // Whatever was only previewed goes back to the equipped look.
    if (RoomFurnitureContainer* room = panelRoom_.Get())
        room->SelectEquipped(panelObjectGuid_, panelUniqueIndex_);
    // Cleared only after SelectEquipped has used the guid. From here on Back no longer sees an
    // open piece.
    panelRoom_.Reset();
    panelObjectGuid_.clear();
}

}  // namespace hw::house
