#pragma once

#include <functional>

namespace hw::life {

// One step of the tour a person who has just joined the household gets; calls callback once when done.
class INewCharacterTutorialStep {
  public:
    virtual ~INewCharacterTutorialStep() = default;
    virtual void Activate(std::function<void()> callback) = 0;
};

}  // namespace hw::life
