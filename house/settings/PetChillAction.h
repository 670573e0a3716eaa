#pragma once

#include "house/settings/BasePetAction.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::house {

// A spot where a pet rests for a random while, then moves on.
class PetChillAction : public BasePetAction {
  public:
    // Seconds, drawn uniformly between x and y.
    platform::Vector2 minMaxChillTime{3, 6};

    void Activate() override;
    void Dispose() override;

  private:
    platform::Disposable timerDisposable_;
};

}  // namespace hw::house
