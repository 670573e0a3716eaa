#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::services {

// One change of the ad-skip ticket balance as the HUD tickets widget animates it.
struct AdsSkipTicketsChangedEvent {
    std::int32_t CurrentAmount = 0;   // the balance after the change
    std::int32_t DeltaAmount = 0;     // signed
    platform::Vector3 ClaimPosition;  // where granted tickets start their flight
    bool IsScenePos = false;          // ClaimPosition is in the 3D scene rather than on the canvas
    platform::WeakRef<platform::Transform> Target;  // lands here instead of the HUD icon when set
};

}  // namespace hw::services
