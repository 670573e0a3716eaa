#pragma once

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::ui {

// When a press counts as a click, a hold or the start of a drag. The scene's camera root references
// the asset; content/settings/TouchControllerSettings.json holds the game's values.
struct TouchControllerSettings : platform::ScriptableSingleton<TouchControllerSettings> {
    static constexpr const char* kAssetPath = "TouchControllerSettings";

    float MaxMoveOffsetOnClick = 80.0f;  // screen pixels; travel must stay below it
    float MaxClickDuration = 0.1f;       // seconds
    bool HasHoldClick = true;
    float HoldClickDuration = 1.0f;  // seconds; a hold needs longer than this
    bool WorkOverUI = false;         // stored with the asset; presses over the interface are always ignored
};
HW_JSON_RECORD(TouchControllerSettings, MaxMoveOffsetOnClick, MaxClickDuration, HasHoldClick,
               HoldClickDuration, WorkOverUI)

}  // namespace hw::ui
