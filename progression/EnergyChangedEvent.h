#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::progression {

// One change of the energy value as the HUD energy widget animates it.
struct EnergyChangedEvent {
    std::int32_t CurrentEnergy = 0;  // after the change
    std::int32_t DeltaEnergy = 0;
    platform::Vector3 ClaimPosition;  // where a fly-in or evaporation effect starts
    bool IsScenePos = false;          // ClaimPosition is in the 3D scene rather than on the canvas
    platform::WeakRef<platform::Transform> Target;
    bool Immediate = false;  // the view sets the value without an effect

    static EnergyChangedEvent CreateImmediate(std::int32_t currentEnergy) {
        EnergyChangedEvent event;
        event.CurrentEnergy = currentEnergy;
        event.Immediate = true;
        return event;
    }
};

}  // namespace hw::progression
