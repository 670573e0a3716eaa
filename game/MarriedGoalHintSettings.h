#pragma once

#include <vector>

#include "core/model/RelationshipType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::game {

// The house scene's married hint as authored (content/settings/MarriedGoalHint.json): the partner stages
// of the houses' chains it points the player to the Go button for, and how long after the goal it comes.
struct MarriedGoalHintSettings : platform::ScriptableSingleton<MarriedGoalHintSettings> {
    static constexpr const char* kAssetPath = "MarriedGoalHint";

    std::vector<core::RelationshipType> relationshipTypes;
    float hintDelay = 2;
};
HW_JSON_RECORD(MarriedGoalHintSettings, relationshipTypes, hintDelay)

}  // namespace hw::game
