/*
 * Registers the customizable pieces of one room and its walls, shows the equipped skin on each,
 * and switches models and skins on request. Initialize comes first, since it clears the registry
 * and sets the area; SetRoomSkin and AddNewRoomObject then register the walls and the pieces. A
 * piece is addressed by object GUID plus uniqueIndex, its number among pieces with that GUID, and
 * the equipped-skin store uses the same pair within the room. Select changes what is on screen and
 * fires onSelect_, while SaveEquip changes the stored choice and fires onEquip_, so a skin can be
 * previewed without being kept.
 */
#include "house/customize/RoomFurnitureContainer.h"

#include <algorithm>

#include "core/house/HouseIndexContainer.h"
#include "core/lighting/AdditionalLightController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/HouseFurnitureContainer.h"
#include "house/customize/HouseSetFurnitureController.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/rooms/RoomObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using platform::Format;
using platform::Log;

namespace {

int HouseIndex() {
    return core::HouseIndexContainer::Instance().HouseIndex();
}

CustomizeModelController* ModelControllerOf(const RoomObject* piece) {
    return piece ? piece->GetComponentInChildren<CustomizeModelController>(true) : nullptr;
}

// A piece carries only its model GUID, so the object is looked up in the current house's
// catalogue. Different models of one object give the same object GUID, which keeps a piece
// findable after its model was swapped.
std::optional<std::string> ObjectGuidOf(const CustomizeModelController& controller) {
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    if (!library) return std::nullopt;
    return library->GetObjectGuidByModel(HouseIndex(), controller.ModelGuid());
}

// The first free skin of the component: what a piece shows before the player chose anything.
EquippedCustomizeData DefaultEntry(const CustomizeModelController& controller, const std::string& objectGuid,
                                   int uniqueIndex) {
    // The skin GUID stays empty when the component has no free skin.
    EquippedCustomizeData entry{objectGuid, controller.ModelGuid(), {}, 0, uniqueIndex};
    for (const auto& skin : controller.FurnitureSkinData())
        if (skin && (skin->UnlockType == UnlockFurnitureType::None ||
                     skin->UnlockType == UnlockFurnitureType::Default)) {
            entry.skinGuid = skin->SkinGuid;
            break;
        }
    return entry;
}

}  // namespace

core::AreaType RoomFurnitureContainer::AreaType() const {
    return area_ ? area_->AreaType() : core::AreaType::None;
}

void RoomFurnitureContainer::Initialize(Area* area) {
    // Set before BindWalls, which looks up the walls by AreaType(); without an area that would be
    // None.
    area_ = area;
    // Numbering restarts at 0 for each GUID. Left-over entries would push the pieces to higher
    // numbers and away from their stored skins.
    selectCustomizeDatas_.clear();
    // Earlier listeners belong to screens of an earlier build of the room.
    onSelect_ = std::make_unique<platform::Subject<SkinSelection>>();
    // Replacing the subjects drops their subscriptions, so screens must subscribe after
    // Initialize.
    onEquip_ = std::make_unique<platform::Subject<SkinSelection>>();
    BindWalls();
    // The room's free wall skins are owned from its first build.
    if (ObjectsCustomizeDataController* owned = ObjectsCustomizeDataController::Instance())
        owned->TryAddRoomSkinsData(roomGuid, GetCustomizeSkins(roomGuid, roomGuid));
}

void RoomFurnitureContainer::BindWalls() {
    // Once a look was found, later calls return here and the walls stay bound to it.
    if (wallsBound_ || !roomCustomizeModelController) return;
    HouseSetFurnitureController* look = nullptr;
    if (HousesContainer* houses = HousesContainer::Instance())
        if (House* house = houses->CurrentHouse())
            if (HouseFurnitureContainer* looks = house->HouseFurnitureContainer())
                looks->TryGetController(AreaType(), look);
    // Also called when no look was found, so the component still learns which room it belongs to.
    roomCustomizeModelController->BindRoomWalls(this, look);
    // A failed bind is tried again before the next walls selection.
    wallsBound_ = look != nullptr;
}

// Called before a piece is registered, the count is that piece's uniqueIndex: the first of two
// pieces with the same GUID gets 0, the second 1.
int RoomFurnitureContainer::CountRegistered(std::string_view objectGuid) const {
    return static_cast<int>(
        std::count_if(selectCustomizeDatas_.begin(), selectCustomizeDatas_.end(),
                      [&](const SelectCustomizeData& d) { return d.objectGuid == objectGuid; }));
}

void RoomFurnitureContainer::SetRoomSkin() {
    if (!roomCustomizeModelController) return;
    // Counted before the push below; afterwards the walls would count themselves and get 1 in
    // place of 0.
    const int uniqueIndex = CountRegistered(roomGuid);
    selectCustomizeDatas_.push_back({roomGuid, &roomCustomizeModelController->FurnitureViewPoint(),
                                     RoomObjectType::None, this, uniqueIndex});
    FurniturePrefsController* store = FurniturePrefsController::Instance();
    if (!store) return;
    // Walls with a stored choice are dressed in it. Without one, the default is only recorded, and
    // the walls keep the look they have.
    if (EquippedCustomizeData* entry = store->GetEquippedCustomizeData(roomGuid, roomGuid, uniqueIndex)) {
        SelectEquipped(roomGuid, entry->uniqueObjectIndex);
        return;
    }
    store->AddEquippedCustomizeData(roomGuid,
                                    DefaultEntry(*roomCustomizeModelController, roomGuid, uniqueIndex));
}

void RoomFurnitureContainer::AddNewRoomObject(RoomObject* roomObject) {
    CustomizeModelController* controller = ModelControllerOf(roomObject);
    // Pieces without a model controller cannot be customized and are not registered.
    if (!controller) return;
    std::optional<std::string> objectGuid = ObjectGuidOf(*controller);
    if (!objectGuid || objectGuid->empty()) {
        Log::Warning("no model guid: " + controller->ModelGuid());
        return;
    }
    const int uniqueIndex = CountRegistered(*objectGuid);
    // Registered even when there is no store, so the piece still has its view point and number.
    selectCustomizeDatas_.push_back(
        {*objectGuid, &controller->FurnitureViewPoint(), roomObject->roomObjectType, this, uniqueIndex});
    FurniturePrefsController* store = FurniturePrefsController::Instance();
    if (!store) return;
    // A default is added only when nothing is stored for this number, so the player's earlier
    // choice survives a rebuild. The selection below then finds an entry in both cases.
    if (!store->GetEquippedCustomizeData(roomGuid, *objectGuid, uniqueIndex))
        store->AddEquippedCustomizeData(roomGuid, DefaultEntry(*controller, *objectGuid, uniqueIndex));
    SelectEquipped(*objectGuid, uniqueIndex);
}

void RoomFurnitureContainer::SelectEquipped(const std::string& objectGuid, int uniqueIndex) {
    FurniturePrefsController* store = FurniturePrefsController::Instance();
    EquippedCustomizeData* entry =
        store ? store->GetEquippedCustomizeData(roomGuid, objectGuid, uniqueIndex) : nullptr;
    if (!entry) return;
    // Copies: a model change may register again and move the stored entries.
    const EquippedCustomizeData equipped = *entry;
    // The stored choice is restored without the effect, unlike a selection that asks for it.
    Select(equipped.objectGuid, equipped.modelGuid, uniqueIndex, equipped.skinGuid, false);
}

// Shows a model and skin on one piece, or a skin on the walls, without storing it. For a piece,
// the steps are to find its handler, check that the catalogue has the model, then either reskin
// the current object or replace it. Listeners are told only at the end, so a failed step that
// returns early announces nothing.
void RoomFurnitureContainer::Select(const std::string& objectGuid, const std::string& modelGuid,
                                    int uniqueIndex, const std::string& skinGuid, bool useEffect) {
    // Walls have no handler and no model to swap, so only the skin is passed on.
    if (objectGuid == roomGuid) {
        BindWalls();
        if (roomCustomizeModelController) roomCustomizeModelController->SetFurnitureSkin(skinGuid, useEffect);
        Announce(modelGuid, skinGuid);
        return;
    }
    FurniturePrefsController* store = FurniturePrefsController::Instance();
    EquippedCustomizeData* old =
        store ? store->GetEquippedCustomizeData(roomGuid, objectGuid, uniqueIndex) : nullptr;
    // A piece must have a stored entry before it can be selected; AddNewRoomObject makes one when
    // it registers the piece.
    if (!old) {
        Log::Error(Format("unknown model, objectGuid: {0}, modelGuid: {1}, uniqueIndex: {2}", objectGuid,
                          modelGuid, uniqueIndex));
        return;
    }
    if (!area_) return;
    std::vector<RoomObjectHandler*> candidates;
    for (const auto& handler : area_->RoomObjectsHandlers()) {
        CustomizeModelController* controller = handler ? ModelControllerOf(handler->RoomObject()) : nullptr;
        if (!controller) continue;
        std::optional<std::string> guid = ObjectGuidOf(*controller);
        // Handlers are gathered in area order, and uniqueIndex picks among those of the same
        // object. Registration must follow that order too: with handlers for chair, table, chair,
        // the chairs are candidates 0 and 1, and index 1 means the third handler.
        if (guid && *guid == old->objectGuid) candidates.push_back(handler.get());
    }
    if (uniqueIndex < 0 || static_cast<std::size_t>(uniqueIndex) >= candidates.size()) return;
    RoomObjectHandler& handler = *candidates[static_cast<std::size_t>(uniqueIndex)];

    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    std::shared_ptr<const platform::Template> prefab =
        library ? library->GetPrefab(HouseIndex(), objectGuid, modelGuid) : nullptr;
    // Checked before the piece is touched, so a model missing from the catalogue leaves the
    // current one standing.
    if (!prefab) {
        Log::Error(Format("[RoomFurnitureContainer] no template for objectGuid: {0}, modelGuid: {1}",
                          objectGuid, modelGuid));
        return;
    }
    CustomizeModelController* current = ModelControllerOf(handler.RoomObject());
    // With the same model, only the materials change and the object in the room is kept.
    if (current && current->ModelGuid() == modelGuid) {
        if (!current->SetFurnitureSkin(skinGuid, useEffect)) return;
    } else {
        // The handler swaps the object, so the controller found before belongs to the old one and
        // must be looked up again on the new one.
        RoomObject* fresh = handler.HandleRoomObjectChange(*prefab);
        if (!fresh) {
            Log::Error("[RoomFurnitureContainer] the template " + prefab->key() + " has no RoomObject");
            return;
        }
        CustomizeModelController* swapped = ModelControllerOf(fresh);
        if (swapped) {
            // Handed over before the skin is set, so the new controller already has its light
            // controller at that point.
            swapped->SetAdditionalLightController(fresh->GetComponent<core::AdditionalLightController>());
            swapped->SetFurnitureSkin(skinGuid, useEffect);
            // The registered view point still refers to the replaced object's controller. It is
            // pointed at the new one for this piece only; others with the same GUID keep theirs.
            for (SelectCustomizeData& data : selectCustomizeDatas_)
                if (data.objectGuid == objectGuid && data.uniqueObjectIndex == uniqueIndex)
                    data.furnitureViewPoint = &swapped->FurnitureViewPoint();
        }
    }
    Announce(modelGuid, skinGuid);
}

void RoomFurnitureContainer::Announce(const std::string& modelGuid, const std::string& skinGuid) {
    onSelect_->OnNext(SkinSelection{modelGuid, skinGuid});
}

void RoomFurnitureContainer::SaveEquip(const std::string& objectGuid, const std::string& modelGuid,
                                       int uniqueIndex, const std::string& skinGuid) {
    FurniturePrefsController* store = FurniturePrefsController::Instance();
    // The store must accept the choice before listeners hear of it. This does not change the look;
    // Select does that.
    if (!store || !store->SaveEquipped(roomGuid, objectGuid, modelGuid, uniqueIndex, skinGuid)) {
        Log::Error("cant save unknown data, objectGuid: " + objectGuid + ", modelGuid: " + modelGuid);
        return;
    }
    onEquip_->OnNext(SkinSelection{modelGuid, skinGuid});
}

bool RoomFurnitureContainer::IsEquipped(std::string_view objectGuid, std::string_view modelGuid,
                                        int uniqueIndex, std::string_view skinGuid) const {
    FurniturePrefsController* store = FurniturePrefsController::Instance();
    const EquippedCustomizeData* entry =
        store ? store->GetEquippedCustomizeData(roomGuid, objectGuid, uniqueIndex) : nullptr;
    // Compares with the stored choice and not with what is on screen, so a previewed skin does not
    // count as equipped until it is saved.
    return entry && entry->modelGuid == modelGuid && entry->skinGuid == skinGuid;
}

SkinList RoomFurnitureContainer::GetCustomizeSkins(const std::string& objectGuid,
                                                   const std::string& modelGuid) const {
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    if (objectGuid == roomGuid) {
        if (library) {
            const SkinList& walls = library->GetWallSkins(HouseIndex(), roomGuid, "");
            // An empty catalogue list means the room is missing there or has no wall skins, and
            // the skins held by the walls' own component are used instead.
            if (!walls.empty()) return walls;
        }
        return roomCustomizeModelController ? roomCustomizeModelController->FurnitureSkinData() : SkinList{};
    }
    std::shared_ptr<const platform::Template> prefab =
        library ? library->GetPrefab(HouseIndex(), objectGuid, modelGuid) : nullptr;
    // A model without a template offers no skins, since Select could not show it. A missing
    // library also ends here, which makes the call below valid.
    if (!prefab) return {};
    return library->GetSkins(HouseIndex(), objectGuid, modelGuid).value_or(SkinList{});
}

std::vector<std::string> RoomFurnitureContainer::GetModelsGuids(const std::string& objectGuid) const {
    // The walls count as a single model named by the room GUID, matching how they are registered
    // and stored.
    if (objectGuid == roomGuid) return {roomGuid};
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    return library ? library->GetAvailableModels(HouseIndex(), objectGuid) : std::vector<std::string>{};
}

bool RoomFurnitureContainer::HasLockedState(const std::string& objectGuid) const {
    // The lock query covers furniture objects only, so walls report no locked state even when some
    // of their skins must be obtained.
    if (objectGuid == roomGuid) return false;
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    return library && library->HasLockedObjects(HouseIndex(), objectGuid);
}

}  // namespace hw::house
