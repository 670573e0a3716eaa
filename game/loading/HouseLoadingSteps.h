/*
 * Declares the loading steps and the shared mark that tells which house is prepared. A pipeline or
 * HouseAssetsPreparation awaits each step's ExecuteAsync in list order, while the description,
 * target progress and minimum duration describe the step to whoever runs it. Steps that work on a
 * house take its index at construction and keep it, so they must be rebuilt when the target house
 * changes. Services are held by shared pointer and may be null, which the implementations check
 * before use.
 */
#pragma once

#include <memory>
#include <string>

#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ILoadingStep.h"

namespace hw::house {
// Forward declarations are enough here because the steps only hold pointers to these types; the
// source file includes the full definitions.
class BuildableAreasContainer;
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

// Which house's furniture and skin materials the loading steps last brought in (-1: none); the house
// scene clears it when it lets them go, so a house entered without the loading scene knows to load them.
struct PreparedHouseAssets {
    // Returns a mutable reference: assigning through it changes the mark for every reader.
    static int& Index();
};

// Hands the loading intent over: releases the house being left, runs a pending lose reset, hides the banner.
class PrepareInitialStateStep final : public core::ILoadingStep {
  public:
    // The intent may be null; the farm release is then skipped while the remaining resets still
    // run.
    explicit PrepareInitialStateStep(std::shared_ptr<core::ILoadingSessionIntent> intent)
        : intent_(std::move(intent)) {}
    std::string Description() const override { return "Preparing Initial State"; }
    float TargetProgress() override { return 0.1f; }
    // HouseAssetsPreparation calls ExecuteAsync directly and never reads this value, so the
    // minimum has no effect on that path.
    float MinDuration() const override { return 0.2f; }
    platform::Task<> ExecuteAsync(core::LoadingContext& context) override;
    std::string TypeName() const override { return "PrepareInitialStateStep"; }

  private:
    std::shared_ptr<core::ILoadingSessionIntent> intent_;
};

// Creates the persistent street system once and preloads the target house's street templates.
class PreloadTrafficStep final : public core::ILoadingStep {
  public:
    // Neither argument is checked here; a null config is reported when the step runs, in the same
    // way as a house without a street config.
    PreloadTrafficStep(std::shared_ptr<house::HouseConfig> config, int houseIndex)
        : config_(std::move(config)), houseIndex_(houseIndex) {}
    std::string Description() const override { return "Warming up engines"; }
    float TargetProgress() override { return 0.35f; }
    float MinDuration() const override { return 0.2f; }
    platform::Task<> ExecuteAsync(core::LoadingContext& context) override;
    std::string TypeName() const override { return "PreloadTrafficStep"; }

  private:
    std::shared_ptr<house::HouseConfig> config_;
    int houseIndex_;
};

// Loads the house asset through HouseService. It has to complete before PreloadFurnitureStep,
// which asks the same service for the loaded prefab.
class LoadHouseStep final : public core::ILoadingStep {
  public:
    LoadHouseStep(int houseIndex, std::shared_ptr<house::HouseService> service)
        : houseIndex_(houseIndex), service_(std::move(service)) {}
    std::string Description() const override { return "Loading House"; }
    float TargetProgress() override;  // drawn at random on every read
    float MinDuration() const override { return 1.5f; }
    platform::Task<> ExecuteAsync(core::LoadingContext& context) override;
    std::string TypeName() const override { return "LoadHouseStep"; }

  private:
    int houseIndex_;
    std::shared_ptr<house::HouseService> service_;
};

// Brings in the room objects of the house's areas and the model prefabs of its customization
// library. Missing inputs reduce what is loaded but do not fail the step.
class PreloadFurnitureStep final : public core::ILoadingStep {
  public:
    // Room objects and model prefabs use different scope names, so each group can be addressed
    // separately in the asset service.
    static constexpr const char* ScopeId = "RoomObjects_Preload";
    static constexpr const char* ModelScopeId = "ModelPrefabs_Preload";

    PreloadFurnitureStep(int houseIndex, std::shared_ptr<house::HouseService> service,
                         const house::BuildableAreasContainer* buildableAreas,
                         std::shared_ptr<core::IAddressableService> addressables,
                         std::shared_ptr<house::ICustomizeLibraryService> library)
        : houseIndex_(houseIndex),
          service_(std::move(service)),
          buildableAreas_(buildableAreas),
          addressables_(std::move(addressables)),
          library_(std::move(library)) {}
    std::string Description() const override { return "Loading Furniture"; }
    float TargetProgress() override { return 0.55f; }
    float MinDuration() const override { return 0.5f; }
    platform::Task<> ExecuteAsync(core::LoadingContext& context) override;
    std::string TypeName() const override { return "PreloadFurnitureStep"; }

  private:
    int houseIndex_;
    std::shared_ptr<house::HouseService> service_;
    // Not owned: the container must outlive the step's execution. Null is accepted and means no
    // room objects are collected.
    const house::BuildableAreasContainer* buildableAreas_;
    std::shared_ptr<core::IAddressableService> addressables_;
    // Optional; without it only the room objects are preloaded.
    std::shared_ptr<house::ICustomizeLibraryService> library_;
};

// Last of the asset steps that PreparedHouseAssets vouches for: running it successfully records
// the house, so it belongs after the furniture step.
class PreloadSkinMaterialsStep final : public core::ILoadingStep {
  public:
    PreloadSkinMaterialsStep(int houseIndex, std::shared_ptr<house::ISkinMaterialsService> skins,
                             std::shared_ptr<house::RoomGuidsContainer> roomGuids)
        : houseIndex_(houseIndex), skins_(std::move(skins)), roomGuids_(std::move(roomGuids)) {}
    std::string Description() const override { return "Loading Skin Materials"; }
    float TargetProgress() override { return 0.6f; }
    float MinDuration() const override { return 0.3f; }
    platform::Task<> ExecuteAsync(core::LoadingContext& context) override;
    std::string TypeName() const override { return "PreloadSkinMaterialsStep"; }

  private:
    int houseIndex_;
    std::shared_ptr<house::ISkinMaterialsService> skins_;
    // When null, the step preloads all the house's materials instead of just the equipped ones.
    std::shared_ptr<house::RoomGuidsContainer> roomGuids_;
};

// Loads the category groups through a shared loader. It takes no house index, which lets the farm
// list and the house list use the same step.
class LoadGraphsStep final : public core::ILoadingStep {
  public:
    explicit LoadGraphsStep(std::shared_ptr<events::CategoryGroupsLoader> loader)
        : loader_(std::move(loader)) {}
    std::string Description() const override { return "Loading Graphs"; }
    float TargetProgress() override;  // drawn at random on every read
    float MinDuration() const override { return 1.5f; }
    platform::Task<> ExecuteAsync(core::LoadingContext& context) override;
    std::string TypeName() const override { return "LoadGraphsStep"; }

  private:
    // May be null, in which case the step has nothing to await.
    std::shared_ptr<events::CategoryGroupsLoader> loader_;
};

}  // namespace hw::game
