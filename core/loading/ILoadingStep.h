#pragma once

#include <string>

#include "core/loading/LoadingContext.h"
#include "platform/runtime/Task.h"

namespace hw::core {

class ILoadingStep {
  public:
    virtual ~ILoadingStep() = default;
    virtual std::string Description() const = 0;
    // Where the bar stands when the step ends; some steps draw it at random on every read.
    virtual float TargetProgress() = 0;
    // The shortest time the step takes on screen, in seconds.
    virtual float MinDuration() const = 0;
    virtual hw::platform::Task<> ExecuteAsync(LoadingContext& context) = 0;
    // The step's class name, kept in the context while it runs.
    virtual std::string TypeName() const = 0;
};

}  // namespace hw::core
