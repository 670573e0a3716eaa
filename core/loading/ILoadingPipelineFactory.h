#pragma once

#include <memory>

#include "core/loading/LoadingPipeline.h"

namespace hw::house {
class BuildableAreasContainer;
}

namespace hw::core {

class ILoadingPipelineFactory {
  public:
    virtual ~ILoadingPipelineFactory() = default;
    // A new pipeline for the intent's current destination.
    virtual std::unique_ptr<LoadingPipeline> CreatePipeline(
        ILoadingProgressView* view, const house::BuildableAreasContainer* buildableAreas) = 0;
};

}  // namespace hw::core
