#pragma once

#include "platform/runtime/Json.h"

namespace hw::ui {

// The tuning of the older free camera (FreeCameraController); every value defaults to 1.
struct CameraMovementSettings {
    float MoveMultiplierOnNoClick = 1;  // stored with the asset; nothing reads it
    float MoveSensitivity = 1;
    float MoveSpeed = 1;
    float IdleSpeed = 1;
    float RotationSpeed = 1;
    float MaxHeightDefaultSettings = 1;
    float TopCameraAngleOffset = 1;
    float TopBoundsOffset = 1;
    float ZoomRangeOffset = 1;
    float ZoomSpeed = 1;
};
HW_JSON_RECORD(CameraMovementSettings, MoveMultiplierOnNoClick, MoveSensitivity, MoveSpeed, IdleSpeed,
               RotationSpeed, MaxHeightDefaultSettings, TopCameraAngleOffset, TopBoundsOffset,
               ZoomRangeOffset, ZoomSpeed)

}  // namespace hw::ui
