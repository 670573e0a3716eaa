/*
 * Implements the loading steps that take the game from one house, or from a house to the farm, to
 * the next. Each step awaits its own work and returns early when a service it needs is absent, so
 * a missing dependency usually costs assets rather than the whole load. Order matters: the house
 * prefab must be loaded before its furniture can be collected, and the skin step then records the
 * house in PreparedHouseAssets. HouseAssetsPreparation compares that record with the current house
 * to decide whether the steps have to run again.
 */
#include "game/loading/HouseLoadingSteps.h"

#include <set>
#include <vector>

#include "core/assets/IAddressableService.h"
#include "core/house/HouseIndexContainer.h"
#include "events/CategoryGroupsLoader.h"
#include "house/House.h"
#include "house/HouseService.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/areas/BuildableAreasContainer.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/customize/RoomGuidsContainer.h"
#include "house/customize/SkinMaterialsService.h"
#include "house/settings/HouseConfig.h"
#include "life/StreetController.h"
#include "people/household/ResetGameplayController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "services/ads/BannerController.h"

namespace hw::game {

using namespace hw::platform;

// The static is created on the first call and returned by reference, so callers read and assign
// the same value through it.
int& PreparedHouseAssets::Index() {
    static int index = -1;
    return index;
}

Task<> PrepareInitialStateStep::ExecuteAsync(core::LoadingContext& context) {
    (void)context;
    auto& houseIndex = core::HouseIndexContainer::Instance();
    // Unloads the previous house only for a pending house change. The flag is cleared even when
    // there was nothing to unload, so a later load does not repeat the release.
    if (auto* reset = people::ResetGameplayController::Instance(); reset && reset->IsChangeHouse) {
        // A negative previous index means there is no house to release.
        if (houseIndex.PreviousHouseIndex() >= 0)
            if (auto* service = house::HousesContainer::Service())
                service->UnloadHouse(houseIndex.PreviousHouseIndex());
        reset->IsChangeHouse = false;
    }
    // Going to the farm releases the current house instead of the previous one, and only on
    // request. Clearing the request afterwards makes it act once.
    if (intent_ && intent_->NextDestination() == core::LoadingDestination::Farm &&
        intent_->ShouldUnloadCurrentHouseForFarm()) {
        if (auto* service = house::HousesContainer::Service()) service->UnloadHouse(houseIndex.HouseIndex());
        intent_->ClearFarmUnloadRequest();
    }
    if (auto* reset = people::ResetGameplayController::Instance(); reset && reset->IsLose)
        reset->SetupLose(false);
    if (auto* banner = services::BannerController::Instance()) banner->HideBanner(false);
    // No await occurs above, so this statement is what makes the function a coroutine and gives it
    // a task to return.
    co_return;
}

Task<> PreloadTrafficStep::ExecuteAsync(core::LoadingContext& context) {
    (void)context;
    const house::StreetConfig* street = config_ ? config_->GetStreetConfig(houseIndex_) : nullptr;
    // Without a street config the step logs and finishes normally, leaving the following steps to
    // run.
    if (!street) {
        Log::Error(Format("[PreloadTrafficStep] Missing StreetConfig for house index {0}!", houseIndex_));
        co_return;
    }
    // The street object is built only while no controller exists. It survives scene changes, so
    // later house loads reuse it and its pool.
    if (!life::StreetController::Instance()) {
        GameObject& system = GameObject::Create("[StreetSystem_Global]");
        GameObject::DontDestroyOnLoad(&system);
        // Assigned before the controller component is added, so code running during that addition
        // can already find the pool.
        life::StreetController::SharedPoolService =
            std::make_shared<life::StreetPoolService>(&system.transform());
        system.AddComponent<life::StreetController>();
    }
    // This local copy holds the pool alive across the await, even if the static pointer is
    // replaced meanwhile.
    auto pool = life::StreetController::SharedPoolService;
    std::vector<Task<>> preloads;
    preloads.push_back(pool->PreloadAsync(street->TransportPrefabs));
    preloads.push_back(pool->PreloadAsync(street->WalkerPrefabs));
    // Vehicle and walker templates are awaited together, so the log line below appears only once
    // both sets are in.
    co_await WhenAll(std::move(preloads));
    Log::Info("[PreloadTrafficStep] Preloaded assets for: " + street->name);
}

float LoadHouseStep::TargetProgress() {
    return Random::Range(0.4f, 0.65f);
}

Task<> LoadHouseStep::ExecuteAsync(core::LoadingContext& context) {
    (void)context;
    // A missing service ends the step without loading; the furniture step then finds no prefab and
    // falls back to its own warning.
    if (!service_) {
        Log::Error("HouseService is null!");
        co_return;
    }
    co_await service_->LoadHouseAssetAsync(houseIndex_);
}

namespace {

// Every room-object asset of the house's areas at their saved stages, each asset once.
std::vector<core::AssetReference> CollectRoomObjects(house::House* prefab, int houseIndex,
                                                     const house::BuildableAreasContainer* buildable) {
    std::vector<core::AssetReference> references;
    house::AreasController* areas = prefab->AreasControllerOf();
    house::AreasContainer* container = areas ? areas->AreasContainerOf() : nullptr;
    // A prefab without an areas controller or container yields an empty list, which the caller
    // treats as nothing to preload.
    if (!container) return references;
    std::vector<house::BuildableAreaCachedData> buildableAreas;
    // With no buildable container the area list stays empty, so the loop below collects nothing.
    if (buildable) buildableAreas = buildable->GetBuildableAreas(houseIndex);
    std::set<std::string> taken;
    for (const auto& progress : house::AreasController::GetAreasProgress(houseIndex, buildableAreas)) {
        const house::AreaGroup* group = container->GetAreaGroup(progress.areaType);
        const house::Area* prefab = group ? group->AreaPrefab() : nullptr;
        if (!prefab) continue;
        const house::Area& area = *prefab;
        // Valid stages run from 0 to StagesCount() - 1: with three stages, 0 to 2 pass and 3 is
        // skipped. An area with no stages is skipped altogether.
        if (progress.unlockedLevel < 0 || progress.unlockedLevel >= area.StagesCount()) continue;
        for (const house::AreaObject* object : area.UnpackedAreaObjects()) {
            if (!object) continue;
            for (const auto& point : object->RoomObjectPoints) {
                if (!point || !point->roomObjectReference || !point->roomObjectReference->RuntimeKeyIsValid())
                    continue;
                // insert reports false for a GUID already seen, so points with GUIDs A, B, A add
                // two references, in the order they were first met.
                if (taken.insert(point->roomObjectReference->AssetGUID()).second)
                    references.push_back(*point->roomObjectReference);
            }
        }
    }
    return references;
}

}  // namespace

// Preloads room objects and customization models under separate scopes. The two halves are
// independent: a missing house prefab only empties the first, and the models are still requested.
Task<> PreloadFurnitureStep::ExecuteAsync(core::LoadingContext& context) {
    (void)context;
    if (!addressables_) {
        Log::Warning("[PreloadFurnitureStep] IAddressableService is null, skipping.");
        co_return;
    }
    std::vector<core::AssetReference> references;
    house::House* prefab = service_ ? service_->GetLoadedPrefab(houseIndex_) : nullptr;
    if (!prefab) {
        Log::Warning(
            "[PreloadFurnitureStep] House prefab not loaded yet. Make sure LoadHouseStep runs before this "
            "step.");
    } else {
        references = CollectRoomObjects(prefab, houseIndex_, buildableAreas_);
    }
    if (references.empty()) {
        Log::Info("[PreloadFurnitureStep] No RoomObject references found to preload.");
    } else {
        // Counted before the list is moved into the call, because the log after the await still
        // needs the number.
        int count = static_cast<int>(references.size());
        Log::Info(Format("[PreloadFurnitureStep] Preloading {0} RoomObject assets...", count));
        co_await addressables_->PreloadScopeAsync(ScopeId, std::move(references));
        Log::Info(Format("[PreloadFurnitureStep] Preloaded {0} assets into cache.", count));
    }
    if (library_) {
        std::vector<core::AssetReference> models = library_->CollectAllModelPrefabRefs(houseIndex_);
        if (!models.empty()) {
            int count = static_cast<int>(models.size());
            Log::Info(Format("[PreloadFurnitureStep] Preloading {0} model prefab assets...", count));
            co_await addressables_->PreloadScopeAsync(ModelScopeId, std::move(models));
            Log::Info(Format("[PreloadFurnitureStep] Preloaded {0} model prefab assets.", count));
        }
    }
}

// Loads the skins equipped in this house, or all its materials when the room list is absent. Both
// of these paths end by marking the house as prepared; the early return without a skin service
// leaves the mark unchanged.
Task<> PreloadSkinMaterialsStep::ExecuteAsync(core::LoadingContext& context) {
    (void)context;
    if (!skins_) {
        Log::Warning("[PreloadSkinMaterialsStep] ISkinMaterialsService is null, skipping.");
        co_return;
    }
    if (!roomGuids_) {
        Log::Warning("[PreloadSkinMaterialsStep] RoomGuidsContainer is null, falling back to full preload.");
        co_await skins_->PreloadHouseMaterialsAsync(houseIndex_);
        PreparedHouseAssets::Index() = houseIndex_;
        co_return;
    }
    // Collected as a set, so a skin equipped in several rooms is requested once.
    std::set<std::string> equipped =
        house::SkinMaterialsService::CollectEquippedSkinGuids(*roomGuids_, houseIndex_);
    Log::Info(Format("[PreloadSkinMaterialsStep] Preloading {0} equipped skin materials for house {1}...",
                     static_cast<int>(equipped.size()), houseIndex_));
    std::vector<std::string> guids(equipped.begin(), equipped.end());
    co_await skins_->PreloadEquippedMaterialsAsync(houseIndex_, std::move(guids));
    Log::Info(
        Format("[PreloadSkinMaterialsStep] Equipped skin materials preloaded for house {0}.", houseIndex_));
    // Written after the await, so an exception from the preload leaves the earlier mark in place
    // and the house is not taken for prepared.
    PreparedHouseAssets::Index() = houseIndex_;
}

float LoadGraphsStep::TargetProgress() {
    return Random::Range(0.65f, 0.8f);
}

Task<> LoadGraphsStep::ExecuteAsync(core::LoadingContext& context) {
    (void)context;
    // Without a loader the step completes at once.
    if (loader_) co_await loader_->LoadAllAsync();
}

}  // namespace hw::game
