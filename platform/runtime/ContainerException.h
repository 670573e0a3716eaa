#pragma once

#include <stdexcept>
#include <string>

namespace hw::platform {

// A wiring mistake found while a container is built (missing registration, dependency cycle). Thrown only
// at composition time; resolutions after the build log the problem and yield nothing instead.
class ContainerException : public std::runtime_error {
  public:
    explicit ContainerException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace hw::platform
