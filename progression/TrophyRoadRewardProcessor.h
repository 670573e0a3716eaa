#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"
#include "progression/ITrophyRoadRewardHandler.h"

namespace hw::progression {

// Grants a claimed tier's payload through the handler registered for its exact type.
class TrophyRoadRewardProcessor {
  public:
    using Inject = platform::Deps<std::vector<std::shared_ptr<ITrophyRoadRewardHandler>>>;

    explicit TrophyRoadRewardProcessor(std::vector<std::shared_ptr<ITrophyRoadRewardHandler>> handlers)
        : handlers_(std::move(handlers)) {}

    // No payload: nothing. No handler for its type: an error line, nothing granted.
    void ProcessReward(const core::ITrophyRoadRewardPayload* payload, platform::Vector3 pos, bool isScenePos);

  private:
    std::vector<std::shared_ptr<ITrophyRoadRewardHandler>> handlers_;
};

}  // namespace hw::progression
