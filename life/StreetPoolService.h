#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Task.h"

namespace hw::platform {
class Transform;
}

namespace hw::life {

// Keeps the street's vehicle and walker templates ready under the persistent street object.
class StreetPoolService {
  public:
    explicit StreetPoolService(platform::Transform* container) : container_(container) {}
    platform::Task<> PreloadAsync(std::vector<std::string> templateKeys);
    const std::vector<std::string>& Preloaded() const { return preloaded_; }
    platform::Transform* Container() const { return container_; }

  private:
    platform::Transform* container_;
    std::vector<std::string> preloaded_;
};

}  // namespace hw::life
