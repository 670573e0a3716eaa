#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {

// One change of the money balance as the HUD money widget animates it.
struct MoneyChangedEvent {
    std::int32_t CurrentMoney = 0;  // what the HUD shows after this event
    std::int32_t DeltaMoney = 0;    // signed; 0 for a reset
    platform::Vector3 ClaimPosition;
    bool IsScenePos = false;  // ClaimPosition is in the 3D scene (projected) rather than on the canvas
    platform::WeakRef<platform::Transform> Target;  // lands here instead of the HUD icon when set
    bool Immediate = false;                         // set the label at once, without animation

    static MoneyChangedEvent CreateImmediate(std::int32_t currentMoney) {
        MoneyChangedEvent event;
        event.CurrentMoney = currentMoney;
        event.Immediate = true;
        return event;
    }
};

}  // namespace hw::core
