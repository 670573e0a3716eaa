#pragma once

#include <deque>
#include <memory>

#include "core/loading/ILoadingProgressView.h"
#include "core/loading/ILoadingStep.h"

namespace hw::core {

// A first-in first-out queue of loading steps, run one after another while the view animates the bar.
class LoadingPipeline {
  public:
    explicit LoadingPipeline(ILoadingProgressView* view) : view_(view) {}

    LoadingPipeline& AddStep(std::shared_ptr<ILoadingStep> step);
    std::size_t StepCount() const { return steps_.size(); }

    // Each step lasts the longer of its work and its minimum duration. A failing step is logged as
    // "[Loading] Error at step '{0}': {1}" and ends the run with that failure; later steps do not run.
    hw::platform::Task<> ExecuteAllAsync(LoadingContext& context);

  private:
    ILoadingProgressView* view_;
    std::deque<std::shared_ptr<ILoadingStep>> steps_;
};

}  // namespace hw::core
