/*
 * Shows a chosen skin on a furniture model, or passes it to the controller of the room's walls.
 * SetFurnitureSkin is the way in: it finds the GUID in the list from FurnitureSkinData, remembers
 * it and lets ApplySkin branch on target. Furniture takes materials that are built in or already
 * loaded at once, and otherwise gets them through LoadOnDemandAsync. Both furniture methods share
 * loadRequestId_, so a slow load cannot paint over a newer choice. Walls need their references
 * from BindRoomWalls, Awake or authoring before a skin can be listed and shown.
 */
#include "house/customize/CustomizeModelController.h"

#include "core/effects/EffectsManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/lighting/AdditionalLightController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/HouseFurnitureContainer.h"
#include "house/customize/HouseSetFurnitureController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/customize/SkinMaterialsService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::house {

using platform::Log;

// Fills only references that are still null, so authored ones win. Furniture pieces leave early
// because they use neither of them.
void CustomizeModelController::Awake() {
    if (target != CustomizeTarget::RoomWalls) return;
    if (!roomContainerForWalls) roomContainerForWalls = GetComponentInParent<RoomFurnitureContainer>(true);
    if (!wallsVisualController)
        wallsVisualController = GetComponentInParent<HouseSetFurnitureController>(true);
}

platform::Transform& CustomizeModelController::FurnitureViewPoint() {
    return furnitureViewPoint ? *furnitureViewPoint : transform();
}

// The order of the list matters: SetFurnitureSkin uses a skin's position in it as the variant. An
// empty list stands for every failure alike, be it no service, no bound room or a model the house
// does not know.
SkinList CustomizeModelController::FurnitureSkinData() const {
    ICustomizeLibraryService* library = CustomizeLibraryService::Instance();
    if (!library) return {};
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    if (target == CustomizeTarget::RoomWalls) {
        if (!roomContainerForWalls) return {};
        return library->GetWallSkins(houseIndex, roomContainerForWalls->RoomGuid(), "");
    }
    // A piece carries only its model GUID while GetSkins also wants the object, so the object is
    // looked up first.
    std::optional<std::string> objectGuid = library->GetObjectGuidByModel(houseIndex, modelGuid);
    if (!objectGuid || objectGuid->empty()) return {};
    std::optional<SkinList> skins = library->GetSkins(houseIndex, *objectGuid, modelGuid);
    return skins ? std::move(*skins) : SkinList{};
}

bool CustomizeModelController::SetFurnitureSkin(const std::string& skinGuid, bool useEffect) {
    // The effect plays also when the skin does not change: an equip of the shown skin still answers.
    if (useEffect)
        if (core::EffectsManager* effects = core::EffectsManager::Instance())
            effects->PlayEffect(
                equipmentEffect == core::EffectType::None ? core::EffectType::ObjectUpgrade : equipmentEffect,
                transform().position(), nullptr, true, 1.0f);
    if (skinGuid == currentSkinGuid_) return false;
    const SkinList skins = FurnitureSkinData();
    // The first match wins, and null entries are skipped but still counted: in the list [a, null,
    // b] skin b gets variant 2.
    int variant = -1;
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] && skins[i]->SkinGuid == skinGuid) {
            variant = static_cast<int>(i);
            break;
        }
    if (variant < 0) {
        Log::Error("[WALLS][SetFurnitureSkin] Skin NOT FOUND by guid='" + skinGuid + "'");
        return false;
    }
    currentSkinGuid_ = skinGuid;
    ApplySkin(skins[static_cast<std::size_t>(variant)], variant);
    // A piece at variant 2 also moves the area's look to position 2. With no current house, or no
    // looks on it, only the piece itself changes.
    if (target == CustomizeTarget::FurnitureObject && setHouseAreaType != core::AreaType::None)
        if (HousesContainer* houses = HousesContainer::Instance())
            if (House* house = houses->CurrentHouse())
                if (HouseFurnitureContainer* looks = house->HouseFurnitureContainer())
                    looks->SetFurniture(setHouseAreaType, variant);
    return true;
}

// The room replaces an earlier one, while a walls controller that is already set stays. A null
// room leaves modelGuid as it was, and FurnitureSkinData then returns an empty list.
void CustomizeModelController::BindRoomWalls(RoomFurnitureContainer* room,
                                             HouseSetFurnitureController* wallsController) {
    target = CustomizeTarget::RoomWalls;
    roomContainerForWalls = room;
    if (!wallsVisualController) wallsVisualController = wallsController;
    if (room) modelGuid = room->RoomGuid();
}

void CustomizeModelController::ApplySkin(const std::shared_ptr<house::FurnitureSkinData>& skin, int variant) {
    if (target == CustomizeTarget::FurnitureObject) {
        ApplyFurnitureSkin(skin);
        return;
    }
    if (!wallsVisualController) {
        Log::Error("[WALLS][ApplySkin] wallsVisualController is NULL. Bind failed.");
        return;
    }
    // The skin's own data is tried first; the position in the list is the fallback when the
    // controller answers false.
    if (!wallsVisualController->ApplySkinData(skin.get())) wallsVisualController->SetFurniture(variant);
}

void CustomizeModelController::ApplyFurnitureSkin(const std::shared_ptr<house::FurnitureSkinData>& skin) {
    // A load still running for an earlier skin applies nothing more.
    ++loadRequestId_;
    SkinMaterialsService* service = SkinMaterialsService::Instance();
    for (std::size_t i = 0; i < meshRenderers.size(); ++i) {
        MaterialArray materials;
        if (skin->HasAddressableMaterials()) {
            std::optional<MaterialArray> loaded =
                service ? service->GetLoadedMaterials(skin.get(), static_cast<int>(i)) : std::nullopt;
            // One group that is not loaded hands the whole skin to the coroutine, which starts
            // again at renderer 0. Renderers before i already wear the new skin and are simply set
            // once more.
            if (!loaded) {
                LoadOnDemandAsync(skin).Forget();
                return;
            }
            materials = std::move(*loaded);
        } else {
            // Renderers beyond the last group keep their materials: a skin with 2 groups on 3
            // renderers changes renderers 0 and 1.
            if (!skin->MaterialGroups || skin->MaterialGroups->size() <= i) continue;
            materials = (*skin->MaterialGroups)[i].Materials;
        }
        if (meshRenderers[i]) meshRenderers[i]->SetSharedMaterials(std::move(materials));
    }
    if (additionalLight_) additionalLight_->UpdateLighting();
}

// The skin is taken by value so that the coroutine's own copy keeps it alive across each wait,
// whatever the caller does with its pointer.
platform::Task<> CustomizeModelController::LoadOnDemandAsync(
    std::shared_ptr<const house::FurnitureSkinData> skin) {
    SkinMaterialsService* service = SkinMaterialsService::Instance();
    if (!service) co_return;
    // If the counter was 4, ApplyFurnitureSkin made it 5 and this load owns 6. The next skin makes
    // it 7, and this load then stops at the check after its wait.
    const int requestId = ++loadRequestId_;
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    // The component can be destroyed during a wait, so the loop reaches it only through this
    // reference and reads the renderer count afresh each round.
    platform::WeakRef<CustomizeModelController> self(this);
    for (std::size_t i = 0;; ++i) {
        CustomizeModelController* alive = self.Get();
        if (!alive || i >= alive->meshRenderers.size()) break;
        platform::Task<std::optional<MaterialArray>> load =
            service->LoadMaterialsAsync(skin, static_cast<int>(i), houseIndex);
        std::optional<MaterialArray> materials = co_await load;
        alive = self.Get();
        if (!alive || alive->loadRequestId_ != requestId) co_return;
        // A group that yields no materials leaves its renderer unchanged, and the loop goes on
        // with the next one.
        if (materials && i < alive->meshRenderers.size() && alive->meshRenderers[i])
            alive->meshRenderers[i]->SetSharedMaterials(std::move(*materials));
    }
    if (CustomizeModelController* alive = self.Get())
        Log::Info("[CustomizeModelController] On-demand loaded skin '" + skin->SkinGuid + "' for '" +
                  alive->gameObject().name() + "'");
}

}  // namespace hw::house
