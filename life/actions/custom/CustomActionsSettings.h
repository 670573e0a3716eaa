#pragma once

#include <string>

#include "core/audio/SoundData.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// A place of a staged scene, on the house's ground (house coordinates) facing yaw degrees.
struct CustomActionPoint {
    platform::Vector3 position;
    float yaw = 0;
};
HW_JSON_RECORD(CustomActionPoint, position, yaw)

struct CoupleActionSettings {
    CustomActionPoint cameraFollowPoint;
    CustomActionPoint manPoint;
    people::PersonAnimationType manAnimationType = people::PersonAnimationType::Idle;
    CustomActionPoint womanPoint;
    people::PersonAnimationType womanAnimationType = people::PersonAnimationType::Idle;
    CustomActionPoint childPoint;
    people::PersonAnimationType childAnimationType = people::PersonAnimationType::Idle;
    float actionDuration = 3;
    std::string startAudioClip;
    float soundVolume = 1;
};
HW_JSON_RECORD(CoupleActionSettings, cameraFollowPoint, manPoint, manAnimationType, womanPoint,
               womanAnimationType, childPoint, childAnimationType, actionDuration, startAudioClip,
               soundVolume)

struct CarActionSettings {
    std::string carTemplate;
    CustomActionPoint carStartPoint;
    CustomActionPoint carStopPoint;
    CustomActionPoint carFinishPoint;
    float carMoveSpeed = 4;
    platform::Ease carMoveCurve = platform::Ease::InOutSine;
    core::SoundData movementSound;
};
HW_JSON_RECORD(CarActionSettings, carTemplate, carStartPoint, carStopPoint, carFinishPoint, carMoveSpeed,
               carMoveCurve, movementSound)

// The staged scenes of one house (content/settings/CustomActions_HouseN.json); a house without the file
// has none.
struct CustomActionsSettings {
    static constexpr const char* kAssetFormat = "CustomActions_House{0}";

    bool hasMarried = true;
    CoupleActionSettings married;
    bool hasBornChild = true;
    CoupleActionSettings bornChild;
    bool hasCar = true;
    CarActionSettings car;
};
HW_JSON_RECORD(CustomActionsSettings, hasMarried, married, hasBornChild, bornChild, hasCar, car)

}  // namespace hw::life
