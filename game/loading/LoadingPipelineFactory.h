#pragma once

#include <memory>
#include <vector>

#include "core/loading/ILoadingPipelineFactory.h"
#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ILoadingStep.h"

namespace hw::house {
class HouseConfig;
class HouseService;
class ICustomizeLibraryService;
struct RoomGuidsContainer;
}  // namespace hw::house
namespace hw::events {
class CategoryGroupsLoader;
}

namespace hw::core {
class IAddressableService;
}  // namespace hw::core

namespace hw::house {
class ISkinMaterialsService;
}  // namespace hw::house

namespace hw::game {

// Builds the house list (nine steps) or the farm list (five steps) for the next destination.
class LoadingPipelineFactory final : public core::ILoadingPipelineFactory {
  public:
    LoadingPipelineFactory(std::shared_ptr<core::ILoadingSessionIntent> intent,
                           std::shared_ptr<house::HouseConfig> houseConfig,
                           std::shared_ptr<house::HouseService> houseService,
                           std::shared_ptr<events::CategoryGroupsLoader> categoryGroupsLoader,
                           std::shared_ptr<core::IAddressableService> addressables,
                           std::shared_ptr<house::ISkinMaterialsService> skinMaterials,
                           std::shared_ptr<house::ICustomizeLibraryService> customizeLibrary,
                           std::shared_ptr<house::RoomGuidsContainer> roomGuids);

    std::unique_ptr<core::LoadingPipeline> CreatePipeline(
        core::ILoadingProgressView* view, const house::BuildableAreasContainer* buildableAreas) override;
    // The house list's steps that bring the house's assets in: traffic, the house, its furniture and
    // skin materials, the graphs.
    std::vector<std::shared_ptr<core::ILoadingStep>> HouseAssetSteps(
        int houseIndex, const house::BuildableAreasContainer* buildableAreas) const;

  private:
    std::shared_ptr<core::ILoadingSessionIntent> intent_;
    std::shared_ptr<house::HouseConfig> houseConfig_;
    std::shared_ptr<house::HouseService> houseService_;
    std::shared_ptr<events::CategoryGroupsLoader> categoryGroupsLoader_;
    std::shared_ptr<core::IAddressableService> addressables_;
    std::shared_ptr<house::ISkinMaterialsService> skinMaterials_;
    std::shared_ptr<house::ICustomizeLibraryService> customizeLibrary_;
    std::shared_ptr<house::RoomGuidsContainer> roomGuids_;
};

}  // namespace hw::game
