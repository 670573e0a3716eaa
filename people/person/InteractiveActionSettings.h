#pragma once

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// How long people do a live action (content/settings/InteractiveActionSettings.json), in seconds.
struct InteractiveActionSettings : platform::ScriptableSingleton<InteractiveActionSettings> {
    static constexpr const char* kAssetPath = "InteractiveActionSettings";

    static constexpr float kHouseSimulationDuration = 10;
    static constexpr float kInteractiveDuration = 8;

    float HouseSimulationInteractiveActionDuration = kHouseSimulationDuration;  // people's own choice
    float InteractiveActionDuration = kInteractiveDuration;                     // the player's order
};
HW_JSON_RECORD(InteractiveActionSettings, HouseSimulationInteractiveActionDuration, InteractiveActionDuration)

}  // namespace hw::people
