/*
 * Start launches one detached run, provided Construct has delivered a factory and a view is set.
 * The run settles the destination through the intent, has the factory build the pipeline and shows
 * a failure on the view.
 */
#pragma once

#include <memory>

#include "core/loading/ILoadingPipelineFactory.h"
#include "core/loading/ILoadingSessionIntent.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Inject.h"

namespace hw::core {

class LoadingScreenView;

// The loading scene's conductor: when it starts, it runs the pipeline for the next destination.
class LoadingOrchestrator : public platform::Component {
  public:
    using Inject = platform::Deps<ILoadingPipelineFactory, ILoadingSessionIntent>;
    void Construct(std::shared_ptr<ILoadingPipelineFactory> factory,
                   std::shared_ptr<ILoadingSessionIntent> intent);

    LoadingScreenView* view_ = nullptr;
    const house::BuildableAreasContainer* buildableAreasContainer_ = nullptr;

    bool IsRunning() const { return running_; }

  protected:
    void Start() override;

  private:
    platform::Task<> RunAsync();

    std::shared_ptr<ILoadingPipelineFactory> loadingPipelineFactory_;
    // May be null: the run then skips the hand-off calls, and a failure leads to the retry panel.
    std::shared_ptr<ILoadingSessionIntent> loadingSessionIntent_;
    bool running_ = false;
};

}  // namespace hw::core
