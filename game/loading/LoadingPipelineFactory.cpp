/*
 * Turns the next destination into an ordered list of loading steps, sharing this factory's
 * services with them. The farm gets a short list without house assets; otherwise, or when the farm
 * scene is not registered, the list prepares a house and then opens the game scene. Both lists
 * begin with garbage collection and the initial state step, and end by loading and activating a
 * scene.
 */
#include "game/loading/LoadingPipelineFactory.h"

#include "core/house/HouseIndexContainer.h"
#include "core/loading/SceneLoadingSteps.h"
#include "game/loading/HouseLoadingSteps.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"

namespace hw::game {

namespace {
// Used for both the registration check and the load, so the scene tested is the scene opened.
constexpr const char* kFarmScene = "Farm";
}  // namespace

LoadingPipelineFactory::LoadingPipelineFactory(
    std::shared_ptr<core::ILoadingSessionIntent> intent, std::shared_ptr<house::HouseConfig> houseConfig,
    std::shared_ptr<house::HouseService> houseService,
    std::shared_ptr<events::CategoryGroupsLoader> categoryGroupsLoader,
    std::shared_ptr<core::IAddressableService> addressables,
    std::shared_ptr<house::ISkinMaterialsService> skinMaterials,
    std::shared_ptr<house::ICustomizeLibraryService> customizeLibrary,
    std::shared_ptr<house::RoomGuidsContainer> roomGuids)
    : intent_(std::move(intent)),
      houseConfig_(std::move(houseConfig)),
      houseService_(std::move(houseService)),
      categoryGroupsLoader_(std::move(categoryGroupsLoader)),
      addressables_(std::move(addressables)),
      skinMaterials_(std::move(skinMaterials)),
      customizeLibrary_(std::move(customizeLibrary)),
      roomGuids_(std::move(roomGuids)) {}

// Only builds the list; nothing is loaded until the pipeline runs. The buildable areas pointer is
// passed on unowned and must stay valid until then.
std::unique_ptr<core::LoadingPipeline> LoadingPipelineFactory::CreatePipeline(
    core::ILoadingProgressView* view, const house::BuildableAreasContainer* buildableAreas) {
    auto pipeline = std::make_unique<core::LoadingPipeline>(view);
    if (intent_ && intent_->NextDestination() == core::LoadingDestination::Farm) {
        if (platform::SceneManager::IsRegistered(kFarmScene)) {
            pipeline->AddStep(std::make_shared<core::GarbageCollectionStep>())
                .AddStep(std::make_shared<PrepareInitialStateStep>(intent_))
                .AddStep(std::make_shared<LoadGraphsStep>(categoryGroupsLoader_))
                .AddStep(std::make_shared<core::LoadSceneAsyncStep>(kFarmScene))
                .AddStep(std::make_shared<core::ActivateSceneStep>());
            return pipeline;
        }
        // A save that left for the farm would otherwise fail every start of a build without one.
        platform::Log::Warning(
            "[LoadingPipelineFactory] The farm cannot be loaded; loading the house instead");
        // The destination still reads Farm at this point, so a request left standing would make
        // PrepareInitialStateStep unload the very house this list is about to load.
        intent_->ClearFarmUnloadRequest();
    }
    // The index is fixed into the asset steps now; changing the current house later does not alter
    // a pipeline already built.
    int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    pipeline->AddStep(std::make_shared<core::GarbageCollectionStep>())
        .AddStep(std::make_shared<PrepareInitialStateStep>(intent_));
    // The loop keeps the returned vector alive, so its pointers can be moved straight into the
    // pipeline.
    for (auto& step : HouseAssetSteps(houseIndex, buildableAreas)) pipeline->AddStep(std::move(step));
    pipeline->AddStep(std::make_shared<core::LoadSceneAsyncStep>("Game"))
        .AddStep(std::make_shared<core::ActivateSceneStep>());
    return pipeline;
}

std::vector<std::shared_ptr<core::ILoadingStep>> LoadingPipelineFactory::HouseAssetSteps(
    int houseIndex, const house::BuildableAreasContainer* buildableAreas) const {
    // The furniture step needs the prefab from the house step, and the skin step marks the house
    // prepared, so it must follow the furniture.
    return {std::make_shared<PreloadTrafficStep>(houseConfig_, houseIndex),
            std::make_shared<LoadHouseStep>(houseIndex, houseService_),
            std::make_shared<PreloadFurnitureStep>(houseIndex, houseService_, buildableAreas, addressables_,
                                                   customizeLibrary_),
            std::make_shared<PreloadSkinMaterialsStep>(houseIndex, skinMaterials_, roomGuids_),
            std::make_shared<LoadGraphsStep>(categoryGroupsLoader_)};
}

}  // namespace hw::game
