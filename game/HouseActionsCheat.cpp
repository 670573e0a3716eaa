/*
 * Hands a forced situation to the house events loop and reports Failed both when no loop exists
 * and when the loop turns it down.
 */
#include "game/HouseActionsCheat.h"

#include "life/house_events/HouseActionsLoopService.h"

namespace hw::game {

debug::CheatActionResult HouseActionsCheat::ForcePlayAction(life::InteractiveType interactiveType) {
    auto* loop = life::HouseActionsLoopService::Instance();
    return loop && loop->TryForceAction(interactiveType) ? debug::CheatActionResult::Success
                                                         : debug::CheatActionResult::Failed;
}

}  // namespace hw::game
