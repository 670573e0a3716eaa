#pragma once

#include "life/house_events/InteractiveType.h"

namespace hw::debug {

// What forcing a house event answered.
enum class CheatActionResult { Success, Queued, Failed };

// The house-event loop as the situation player asks it to start a house event at once. The loop is not
// built yet: until game/ registers an implementation over it, the player has none and every press is
// refused (the red blink).
class IHouseActionsCheat {
  public:
    virtual ~IHouseActionsCheat() = default;
    virtual CheatActionResult ForcePlayAction(life::InteractiveType interactiveType) = 0;
};

}  // namespace hw::debug
