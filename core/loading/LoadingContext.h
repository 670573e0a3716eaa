#pragma once

#include <memory>
#include <string>

#include "platform/engine/SceneManager.h"

namespace hw::core {

// One loading run's shared state.
class LoadingContext {
  public:
    std::shared_ptr<hw::platform::AsyncOperation> SceneAsyncOperation;
    std::string CurrentStepDescription;
    std::string CurrentStepTypeName;
};

}  // namespace hw::core
