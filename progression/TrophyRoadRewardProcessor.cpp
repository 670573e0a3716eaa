/*
 * Matches a payload to a handler by its runtime type, and the first match ends the search.
 */
#include "progression/TrophyRoadRewardProcessor.h"

#include <string>
#include <typeindex>

#include "platform/runtime/Log.h"

namespace hw::progression {

void TrophyRoadRewardProcessor::ProcessReward(const core::ITrophyRoadRewardPayload* payload,
                                              platform::Vector3 pos, bool isScenePos) {
    if (!payload) return;
    // Dereferencing makes typeid yield the object's dynamic type; the comparison is exact, so a
    // handler for a base class does not match.
    const std::type_index type = typeid(*payload);
    for (const auto& handler : handlers_) {
        if (handler && handler->PayloadType() == type) {
            handler->Collect(*payload, pos, isScenePos);
            return;
        }
    }
    platform::Log::Error(std::string("[TrophyRoadRewardProcessor] No handler found for payload type ") +
                         payload->TypeName());
}

}  // namespace hw::progression
