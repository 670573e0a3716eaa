#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {

// One change of the hard-currency balance as the HUD widget animates it.
struct HardCurrencyChangedEvent {
    std::int32_t CurrentAmount = 0;   // the balance after the change
    std::int32_t DeltaAmount = 0;     // signed
    platform::Vector3 ClaimPosition;  // where granted currency starts its flight
    bool IsScenePos = false;          // ClaimPosition is in the 3D scene rather than on the canvas
    platform::WeakRef<platform::Transform> Target;  // lands here instead of the HUD icon when set
    bool Immediate = false;                         // set the label at once, without animation
};

}  // namespace hw::core
