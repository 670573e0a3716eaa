#pragma once

#include <typeindex>

#include "platform/engine/Math.h"
#include "progression/ITrophyRoadRewardPayload.h"

namespace hw::progression {

// Grants one payload kind of a claimed trophy-road tier.
class ITrophyRoadRewardHandler {
  public:
    virtual ~ITrophyRoadRewardHandler() = default;
    virtual std::type_index PayloadType() const = 0;
    // collectPos and isScenePos only steer the fly-to-HUD effect of currency grants.
    virtual void Collect(const ITrophyRoadRewardPayload& payload, platform::Vector3 collectPos,
                         bool isScenePos) = 0;
};

}  // namespace hw::progression
