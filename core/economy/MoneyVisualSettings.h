#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// Colours of the affordable and unaffordable money states. Declares no resource name, as the asset
// never did.
struct MoneyVisualSettings : platform::ScriptableSingleton<MoneyVisualSettings> {
    platform::Color GroundButtonEnoughMoneyColor;
    platform::Color GroundButtonNotEnoughMoneyColor;
    platform::Color ViewNotEnoughMoneyColor;
};
HW_JSON_RECORD(MoneyVisualSettings, GroundButtonEnoughMoneyColor, GroundButtonNotEnoughMoneyColor,
               ViewNotEnoughMoneyColor)

}  // namespace hw::core
