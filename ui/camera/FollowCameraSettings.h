#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::ui {

class FollowCameraHandler;

// The follow camera's scene values (content/settings/FollowCameraSettings.json): where the camera stands
// from a point it follows or glides to, and how fast a follow catches up.
struct FollowCameraSettings : platform::ScriptableSingleton<FollowCameraSettings> {
    static constexpr const char* kAssetPath = "FollowCameraSettings";

    // From the followed point to the camera; along the free camera's heading and tilt, so that a glide
    // with offset ends looking at the point as the free camera would.
    platform::Vector3 followOffset{};
    // The final catch-up rate per second; a follow does not move at 0.
    float followSpeed = 0;
    // Seconds over which the catch-up rate ramps up to followSpeed.
    float switchFollowDuration = 1;

    // A negative speed or a duration that is not above 0 is refused (logged) for its default: the ramp
    // divides by the duration.
    void Initialize();
    // Hands the values to the scene's follow camera.
    void ApplyTo(FollowCameraHandler& handler) const;
};
HW_JSON_RECORD(FollowCameraSettings, followOffset, followSpeed, switchFollowDuration)

}  // namespace hw::ui
