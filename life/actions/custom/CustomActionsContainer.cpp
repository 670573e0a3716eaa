/*
 * Turns the settings of a house into a tree of scene objects and indexes the scenes by type.
 * Create builds the tree under an inactive root, appending each scene to the actions list, and
 * activating the root runs Awake, which fills the map that GetAction reads. Scenes refer to their
 * points and to each other by raw pointers, which works because they all hang under the one root.
 */
#include "life/actions/custom/CustomActionsContainer.h"

#include <string>

#include "life/actions/custom/BornChildCustomAction.h"
#include "life/actions/custom/CarCustomAction.h"
#include "life/actions/custom/CustomActionsSettings.h"
#include "life/actions/custom/MarriedCustomAction.h"
#include "life/actions/custom/NewHouseCustomAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

namespace hw::life {

using platform::GameObject;

namespace {

// Makes a child of the scene from an authored position and angles. Both are local, so the point
// follows the house wherever it stands. There is pitch and yaw but no roll.
platform::Transform* Point(GameObject& scene, const char* name, const CustomActionPoint& point) {
    GameObject& child = GameObject::Create(name, &scene.transform());
    child.transform().SetLocalPosition(point.position);
    child.transform().SetLocalRotation(platform::Quaternion::Euler(point.pitch, point.yaw, 0));
    return &child.transform();
}

// Serves both the married and the birth scene, since the latter derives from the former. The
// child's point and animation are not set here and have to be added by the caller.
void SetUpCouple(MarriedCustomAction& action, GameObject& scene, const CoupleActionSettings& settings) {
    action.cameraFollowPoint = Point(scene, "CameraPoint", settings.cameraFollowPoint);
    action.manPoint = Point(scene, "ManPoint", settings.manPoint);
    action.manAnimationType = settings.manAnimationType;
    action.womanPoint = Point(scene, "WomanPoint", settings.womanPoint);
    action.womanAnimationType = settings.womanAnimationType;
    action.actionDuration = settings.actionDuration;
    action.startAudioClip = settings.startAudioClip;
    action.soundVolume = settings.soundVolume;
    GameObject& effect = GameObject::Create("Effect", &scene.transform());
    // The effect shares the position of the camera's follow point but not its rotation.
    effect.transform().SetLocalPosition(settings.cameraFollowPoint.position);
    action.vfxParticle = &effect.AddComponent<platform::ParticleSystem>();
    // Switched off on its own object, so that activating the root later does not switch the effect
    // on with it.
    effect.SetActive(false);
}

NewHouseCustomAction::CameraFollowSettings Camera(GameObject& scene, const char* name,
                                                  const CameraFollowData& data) {
    // The values fill the struct by position, so their order has to match the order of its fields.
    return {Point(scene, name, data.point),
            data.delay,
            data.duration,
            data.ease,
            data.fadeInDuration,
            data.fadeOutDuration};
}

// Takes the car scene by reference because the new house scene keeps a pointer to it, and adds
// itself to the container's list like the scenes built in Create.
void SetUpNewHouse(GameObject& root, CarCustomAction& car, const NewHouseActionSettings& settings,
                   CustomActionsContainer& container) {
    GameObject& scene = GameObject::Create("NewHouse", &root.transform());
    auto& action = scene.AddComponent<NewHouseCustomAction>();
    action.customActionType = core::CustomActionType::NewHouseCustomAction;
    action.carCustomAction = &car;
    // The points keep the order of the settings. Three entries give three children of the same
    // name, so a point is told apart by its index in the list and not by its name.
    for (const CustomActionPoint& point : settings.peoplePoints)
        action.peoplePoints.push_back(Point(scene, "PersonPoint", point));
    for (const CustomActionPoint& point : settings.petsPoints)
        action.petsPoints.push_back(Point(scene, "PetPoint", point));
    action.offsetStartPoint = settings.offsetStartPoint;
    action.peopleAnimations = settings.peopleAnimations;
    action.startPointCameraView = Point(scene, "CameraStart", settings.startPointCameraView);
    action.middlePointCameraFollowSettings =
        Camera(scene, "CameraMiddle", settings.middlePointCameraFollowSettings);
    action.finishPointCameraFollowSettings =
        Camera(scene, "CameraFinish", settings.finishPointCameraFollowSettings);
    action.finishZoomPointCameraFollowSettings =
        Camera(scene, "CameraFinishZoom", settings.finishZoomPointCameraFollowSettings);
    action.delayToShowNewHousePopup = settings.delayToShowNewHousePopup;
    action.delayInMovingPetToNewHouse = settings.delayInMovingPetToNewHouse;
    action.objectHidingEffect = settings.objectHidingEffect;
    container.actions.push_back(&action);
}

}  // namespace

// Null entries are skipped. emplace leaves an existing key alone, so for the list Married A, Car,
// Married B the type Married leads to A; assigning through the index operator would turn that
// round and give B.
void CustomActionsContainer::Awake() {
    byType_.clear();
    for (BaseCustomAction* action : actions)
        if (action) byType_.emplace(action->customActionType, action);
}

// Until Awake has run the map is empty, and the answer is nullptr for every type.
BaseCustomAction* CustomActionsContainer::GetAction(core::CustomActionType type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

CustomActionsContainer& CustomActionsContainer::Create(platform::Transform& parent,
                                                       const CustomActionsSettings& settings) {
    // Built inactive so the container wakes with its list in place.
    GameObject& root = GameObject::Create("CustomActions");
    root.SetActive(false);
    root.transform().SetParent(&parent, false);
    auto& container = root.AddComponent<CustomActionsContainer>();
    // Each flag decides whether its scene is built at all. For a type left out, GetAction returns
    // nullptr, and callers have to expect that.
    if (settings.hasMarried) {
        GameObject& scene = GameObject::Create("Married", &root.transform());
        auto& action = scene.AddComponent<MarriedCustomAction>();
        // The type must be set before the root is activated, because Awake uses it as the key.
        // Left at its default, the scene would be filed under None.
        action.customActionType = core::CustomActionType::Married;
        SetUpCouple(action, scene, settings.married);
        container.actions.push_back(&action);
    }
    if (settings.hasBornChild) {
        GameObject& scene = GameObject::Create("BornChild", &root.transform());
        auto& action = scene.AddComponent<BornChildCustomAction>();
        action.customActionType = core::CustomActionType::BornChild;
        // Fills the part shared with the married scene, from the birth's own settings; the two
        // lines after it add what only the birth has.
        SetUpCouple(action, scene, settings.bornChild);
        action.childPoint = Point(scene, "ChildPoint", settings.bornChild.childPoint);
        action.childAnimationType = settings.bornChild.childAnimationType;
        container.actions.push_back(&action);
    }
    if (settings.hasCar) {
        GameObject& scene = GameObject::Create("Car", &root.transform());
        auto& action = scene.AddComponent<CarCustomAction>();
        action.customActionType = core::CustomActionType::Car;
        action.carTemplate = settings.car.carTemplate;
        // The three points are made whatever the direction of the drive, since one scene object
        // serves both arrival and departure.
        action.carStartPoint = Point(scene, "Start", settings.car.carStartPoint);
        action.carStopPoint = Point(scene, "Stop", settings.car.carStopPoint);
        action.carFinishPoint = Point(scene, "Finish", settings.car.carFinishPoint);
        action.carMoveSpeed = settings.car.carMoveSpeed;
        action.carMoveCurve = settings.car.carMoveCurve;
        action.movementSound = settings.car.movementSound;
        container.actions.push_back(&action);
        // Nested under the car because the new house scene needs the car's action. With
        // hasNewHouse set but hasCar not, no new house scene is built.
        if (settings.hasNewHouse) SetUpNewHouse(root, action, settings.newHouse, container);
    }
    // Awake indexes the list here. A scene appended to actions after this is not found by
    // GetAction.
    root.SetActive(true);
    return container;
}

}  // namespace hw::life
