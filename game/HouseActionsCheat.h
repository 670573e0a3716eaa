#pragma once

#include "debug/IHouseActionsCheat.h"

namespace hw::game {

// The developer panel's situation player over the house events loop of the loaded house.
class HouseActionsCheat final : public debug::IHouseActionsCheat {
  public:
    debug::CheatActionResult ForcePlayAction(life::InteractiveType interactiveType) override;
};

}  // namespace hw::game
