/*
 * Plain data records that describe a house's staged scenes, each paired with an HW_JSON_RECORD
 * line naming the fields that take part in its JSON form. CustomActionsSettings gathers the scenes
 * and keeps a flag beside each one, and the wedding and the birth share one record type. Places
 * are stored as positions and angles, whereas the scene components work with Transform pointers.
 */
#pragma once

#include <string>

#include <vector>

#include "core/audio/SoundData.h"
#include "core/effects/EffectType.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// A place of a staged scene in the house's coordinates, facing yaw degrees (and, for a camera's view,
// looking pitch degrees down).
struct CustomActionPoint {
    platform::Vector3 position;
    float yaw = 0;
    float pitch = 0;
};
// The fields are listed by name, so one added to the struct has to be added here too before it
// takes part in the JSON.
HW_JSON_RECORD(CustomActionPoint, position, yaw, pitch)

struct CoupleActionSettings {
    CustomActionPoint cameraFollowPoint;
    CustomActionPoint manPoint;
    people::PersonAnimationType manAnimationType = people::PersonAnimationType::Idle;
    CustomActionPoint womanPoint;
    people::PersonAnimationType womanAnimationType = people::PersonAnimationType::Idle;
    CustomActionPoint childPoint;
    people::PersonAnimationType childAnimationType = people::PersonAnimationType::Idle;
    float actionDuration = 3;
    // MarriedCustomAction plays no sound when its clip name is empty.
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

struct CameraFollowData {
    CustomActionPoint point;
    float delay = 0;
    float duration = 1;
    platform::Ease ease = platform::Ease::InOutSine;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
};
HW_JSON_RECORD(CameraFollowData, point, delay, duration, ease, fadeInDuration, fadeOutDuration)

struct NewHouseActionSettings {
    // Matched to people by index; people beyond the last point share that point.
    std::vector<CustomActionPoint> peoplePoints;
    // Added to a person's or pet's point to get the place where they first appear, before they go
    // to the point itself.
    platform::Vector3 offsetStartPoint;
    // Not matched by index: each person who arrives plays one picked at random, and with an empty
    // list they play none.
    std::vector<people::PersonAnimationType> peopleAnimations;
    std::vector<CustomActionPoint> petsPoints;
    CustomActionPoint startPointCameraView;
    CameraFollowData middlePointCameraFollowSettings;
    CameraFollowData finishPointCameraFollowSettings;
    CameraFollowData finishZoomPointCameraFollowSettings;
    // The longest wait in seconds, counted from the start of the walk; the popup comes earlier if
    // everyone has finished before that.
    float delayToShowNewHousePopup = 4;
    float delayInMovingPetToNewHouse = 1;
    core::EffectType objectHidingEffect = core::EffectType::None;
};
HW_JSON_RECORD(NewHouseActionSettings, peoplePoints, offsetStartPoint, peopleAnimations, petsPoints,
               startPointCameraView, middlePointCameraFollowSettings, finishPointCameraFollowSettings,
               finishZoomPointCameraFollowSettings, delayToShowNewHousePopup, delayInMovingPetToNewHouse,
               objectHidingEffect)

// The staged scenes of one house (content/settings/CustomActions_HouseN.json); a house without the file
// has none.
struct CustomActionsSettings {
    // The house number fills the placeholder, so house 3 reads CustomActions_House3.
    static constexpr const char* kAssetFormat = "CustomActions_House{0}";

    bool hasMarried = true;
    CoupleActionSettings married;
    bool hasBornChild = true;
    CoupleActionSettings bornChild;
    bool hasCar = true;
    CarActionSettings car;
    // The family's arrival needs the car.
    bool hasNewHouse = true;
    NewHouseActionSettings newHouse;
};
HW_JSON_RECORD(CustomActionsSettings, hasMarried, married, hasBornChild, bornChild, hasCar, car, hasNewHouse,
               newHouse)

}  // namespace hw::life
