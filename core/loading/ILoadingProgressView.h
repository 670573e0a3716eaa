#pragma once

#include "platform/runtime/Task.h"

namespace hw::core {

// What the pipeline needs of the loading screen: move the bar to a target over a time.
class ILoadingProgressView {
  public:
    virtual ~ILoadingProgressView() = default;
    virtual hw::platform::Task<> AnimateProgressAsync(float targetValue, float duration) = 0;
};

}  // namespace hw::core
