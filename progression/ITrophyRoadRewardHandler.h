#pragma once

#include <typeindex>

#include "core/progression/ITrophyRoadRewardPayload.h"
#include "platform/engine/Math.h"

namespace hw::progression {

// Grants one payload kind of a claimed trophy-road tier.
class ITrophyRoadRewardHandler {
  public:
    virtual ~ITrophyRoadRewardHandler() = default;
    virtual std::type_index PayloadType() const = 0;
    // collectPos and isScenePos only steer the fly-to-HUD effect of currency grants.
    virtual void Collect(const core::ITrophyRoadRewardPayload& payload, platform::Vector3 collectPos,
                         bool isScenePos) = 0;
};

}  // namespace hw::progression
