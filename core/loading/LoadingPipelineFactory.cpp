/*
 * Builds the ordered step list for a trip to the farm or to the house. The intent's destination is
 * read when the pipeline is created, so a persisted destination has to be applied before that
 * call. Both lists begin with memory cleanup and end with a held scene load followed by its
 * activation; the house list adds its preloading steps in between.
 */
#include "core/loading/LoadingPipelineFactory.h"

#include "core/loading/HouseLoadingSteps.h"
#include "core/loading/SceneLoadingSteps.h"
#include "house/HouseIndexContainer.h"

namespace hw::core {

LoadingPipelineFactory::LoadingPipelineFactory(
    std::shared_ptr<ILoadingSessionIntent> intent, std::shared_ptr<house::HouseConfig> houseConfig,
    std::shared_ptr<house::HouseService> houseService,
    std::shared_ptr<events::CategoryGroupsLoader> categoryGroupsLoader,
    std::shared_ptr<IAddressableService> addressables, std::shared_ptr<ISkinMaterialsService> skinMaterials,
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

// The pipeline keeps the view as a raw pointer, so the view must be alive whenever a step starts.
std::unique_ptr<LoadingPipeline> LoadingPipelineFactory::CreatePipeline(
    ILoadingProgressView* view, const house::BuildableAreasContainer* buildableAreas) {
    auto pipeline = std::make_unique<LoadingPipeline>(view);
    // Without an intent the trip goes to the house.
    if (intent_ && intent_->NextDestination() == LoadingDestination::Farm) {
        // Order matters: LoadSceneAsyncStep puts the operation into the context, and
        // ActivateSceneStep finds nothing to activate without it. Activation stays last because it
        // replaces the loading scene.
        pipeline->AddStep(std::make_shared<GarbageCollectionStep>())
            .AddStep(std::make_shared<PrepareInitialStateStep>(intent_))
            .AddStep(std::make_shared<LoadGraphsStep>(categoryGroupsLoader_))
            .AddStep(std::make_shared<LoadSceneAsyncStep>("Farm"))
            .AddStep(std::make_shared<ActivateSceneStep>());
        return pipeline;
    }
    // Read once, so the steps below all work on the same house even if the index changes during
    // the run.
    int houseIndex = house::HouseIndexContainer::Instance().HouseIndex();
    // The bar moves to 0.05 in the first step, 0.9 in the scene load and 1.0 at activation. A step
    // added between the first two should aim between 0.05 and 0.9, or the bar runs backwards.
    pipeline->AddStep(std::make_shared<GarbageCollectionStep>())
        .AddStep(std::make_shared<PrepareInitialStateStep>(intent_))
        .AddStep(std::make_shared<PreloadTrafficStep>(houseConfig_, houseIndex))
        .AddStep(std::make_shared<LoadHouseStep>(houseIndex, houseService_))
        .AddStep(std::make_shared<PreloadFurnitureStep>(houseIndex, houseService_, buildableAreas,
                                                        addressables_, customizeLibrary_))
        .AddStep(std::make_shared<PreloadSkinMaterialsStep>(houseIndex, skinMaterials_, roomGuids_))
        .AddStep(std::make_shared<LoadGraphsStep>(categoryGroupsLoader_))
        .AddStep(std::make_shared<LoadSceneAsyncStep>("Game"))
        .AddStep(std::make_shared<ActivateSceneStep>());
    return pipeline;
}

}  // namespace hw::core
