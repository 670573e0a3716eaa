#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"

namespace hw::progression {

// What the trophy road asks of the HUD's trophy-road button.
class ITrophyRoadHudPort {
  public:
    virtual ~ITrophyRoadHudPort() = default;
    // The score fly effect from a screen or scene position to the button, then the callback.
    virtual void AddScoreVisual(platform::Vector3 pos, std::int32_t addScore, bool isScene,
                                std::function<void()> callback) = 0;
    // The badge count of claimable rewards.
    virtual void SetNotificationActivity(std::int32_t count) = 0;
    // The progress of the current segment, then the callback.
    virtual void UpdateProgress(std::int32_t minScore, std::int32_t maxScore, std::int32_t currentScore,
                                std::function<void()> callback) = 0;
};

}  // namespace hw::progression
