/*
 * Reads both controllers anew on each call and stores nothing, so the result is a snapshot to
 * keep.
 */
#include "core/economy/CurrentPlayerTotals.h"

#include "core/economy/MoneyController.h"
#include "core/time/TotalPlayTimeController.h"

namespace hw::core {

services::PlayerTotals CurrentPlayerTotals() {
    const MoneyController* money = MoneyController::Instance();
    return {money ? money->Money().Value() : 0, TotalPlayTimeController::Current()};
}

}  // namespace hw::core
