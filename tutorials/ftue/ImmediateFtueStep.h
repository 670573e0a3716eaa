#pragma once

#include <functional>

#include "life/hudflow/IFtueStep.h"

namespace hw::tutorials {

// A first-time step whose guidance is not built yet: it completes at once, so the sequence moves on.
class ImmediateFtueStep : public life::IFtueStep {
  public:
    void Activate(std::function<void()> callback) override {
        if (callback) callback();
    }
};

}  // namespace hw::tutorials
