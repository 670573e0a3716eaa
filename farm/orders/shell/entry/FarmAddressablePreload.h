#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/AssetReference.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class IAddressableSpawnService;
}

namespace hw::farm {

class IFarmSceneReadiness;

// The farm's assets to load before it is revealed, each once.
class FarmAddressablePreloadSink {
  public:
    // A missing or invalid reference, or one already listed, is skipped.
    void TryAdd(const core::AssetReference& reference);
    std::vector<core::AssetReference> ToList() const { return list_; }

  private:
    std::vector<core::AssetReference> list_;
    std::set<std::string> seenGuids_;
};

// A part of the farm that has assets to preload.
class IFarmAddressableAssetContributor {
  public:
    virtual ~IFarmAddressableAssetContributor() = default;
    virtual void Contribute(FarmAddressablePreloadSink& sink) = 0;
};

using FarmAddressableAssetContributors = std::vector<std::shared_ptr<IFarmAddressableAssetContributor>>;

namespace FarmAddressablesPreload {
std::vector<core::AssetReference> BuildList(const FarmAddressableAssetContributors& contributors);
}

// Preloads the farm's asset scope "Farm" at the farm's start (without waiting) and unloads it at its end;
// the readiness gate hears when the preload has ended, also after a failure.
class FarmAddressableScopeEntryPoint final : public platform::IInitializable {
  public:
    static constexpr const char* kFarmScope = "Farm";

    using Inject =
        platform::Deps<core::IAddressableSpawnService, IFarmSceneReadiness, FarmAddressableAssetContributors>;
    FarmAddressableScopeEntryPoint(std::shared_ptr<core::IAddressableSpawnService> assets,
                                   std::shared_ptr<IFarmSceneReadiness> readiness,
                                   FarmAddressableAssetContributors contributors);
    ~FarmAddressableScopeEntryPoint() override;

    void Initialize() override;

  private:
    std::shared_ptr<core::IAddressableSpawnService> assets_;
    std::shared_ptr<IFarmSceneReadiness> readiness_;
    FarmAddressableAssetContributors contributors_;
};

}  // namespace hw::farm
