/*
 * Dresses the renderers of one room's parts in the materials of a wall skin. ApplySkinData works
 * from skin data, matching material group i to part i, while SetFurniture works from a position in
 * the materials built into each part. Both replace a renderer's shared materials and leave a part
 * as it was when they have nothing for it.
 */
#include "house/customize/HouseSetFurnitureController.h"

#include "house/customize/FurnitureSkinData.h"
#include "house/customize/SkinMaterialsService.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

using platform::Format;
using platform::Log;

bool HouseSetFurnitureController::ApplySkinData(const FurnitureSkinData* skinData) {
    if (!skinData) {
        Log::Error("[WALLS][ApplySkinData] skinData NULL");
        return false;
    }
    // Separately stored materials take precedence: when the skin has them, MaterialGroups is not
    // read, not even for a part whose materials are not loaded.
    const bool loaded = skinData->HasAddressableMaterials();
    if (!loaded && !skinData->MaterialGroups) {
        Log::Error("[WALLS][ApplySkinData] skinData MaterialGroups NULL and no addressable ref");
        return false;
    }
    if (roomPartsInfo.empty()) {
        Log::Error("[WALLS][ApplySkinData] roomPartsInfo EMPTY");
        return false;
    }
    bool applied = false;
    for (std::size_t i = 0; i < roomPartsInfo.size(); ++i) {
        platform::Renderer* renderer = roomPartsInfo[i].renderer;
        if (!renderer) {
            Log::Warning(Format("[WALLS][ApplySkinData] part[{0}] renderer NULL", i));
            // One missing renderer does not stop the others, and the indexes of later parts stay
            // matched to their groups.
            continue;
        }
        if (loaded) {
            // Walls never load on demand: the house entry preloads the equipped wall skins.
            SkinMaterialsService* service = SkinMaterialsService::Instance();
            std::optional<MaterialArray> materials =
                service ? service->GetLoadedMaterials(skinData, static_cast<int>(i)) : std::nullopt;
            if (materials && !materials->empty()) {
                renderer->SetSharedMaterials(*materials);
                applied = true;
            } else {
                Log::Warning(Format("[WALLS][ApplySkinData] part[{0}] addressable materials not loaded", i));
            }
            continue;
        }
        const std::vector<MaterialsGroup>& groups = *skinData->MaterialGroups;
        // With three parts and two filled groups, parts 0 and 1 are dressed, part 2 logs a
        // warning, and the result is still true.
        if (i < groups.size()) {
            if (!groups[i].Materials.empty()) {
                renderer->SetSharedMaterials(groups[i].Materials);
                applied = true;
            } else {
                Log::Warning(Format("[WALLS][ApplySkinData] part[{0}] group has EMPTY materials", i));
            }
        } else {
            Log::Warning(
                Format("[WALLS][ApplySkinData] part[{0}] has NO group (groupsCount={1})", i, groups.size()));
        }
    }
    return applied;
}

void HouseSetFurnitureController::SetFurniture(int skinIndex) {
    if (skinIndex < 0) return;
    for (RoomPartInfo& part : roomPartsInfo) {
        // Parts marked newCustomization are left out here, though ApplySkinData does dress them.
        if (!part.renderer || part.newCustomization) continue;
        if (static_cast<std::size_t>(skinIndex) < part.materialsInfo.size())
            part.renderer->SetSharedMaterials(part.materialsInfo[static_cast<std::size_t>(skinIndex)]);
    }
}

}  // namespace hw::house
