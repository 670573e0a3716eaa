#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "events/nodes/HouseStage.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace hw::people {
class Person;
class PersonAnimationController;
}  // namespace hw::people
namespace hw::ui {
class FollowCameraHandler;
class FreeCameraHandler;
}  // namespace hw::ui

// What the staging nodes share: reading their vector and target fields, the cameras, callbacks that
// outlive their node, the turn to the camera and the start of a role's animation.
namespace hw::events::staging {

// Turns the person to face the camera (its view reversed, flat) over the angle / 360 seconds, at most
// maxDuration; the tween is tagged with the person's transform.
void TurnToCamera(people::Person& person, float maxDuration);
// The length of the animation the person would play for the kind, in seconds; 0 without one.
float AnimationLength(const people::PersonAnimationController& animation, people::PersonAnimationType type);

// The cameras' handlers; null without a camera.
ui::FollowCameraHandler* FollowCamera();
ui::FreeCameraHandler* FreeCamera();

// An object field {"x", "y"} or {"x", "y", "z"}; absent keeps out.
bool ReadVector2(const nlohmann::json& fields, const char* key, platform::Vector2& out, std::string& error);
bool ReadVector3(const nlohmann::json& fields, const char* key, platform::Vector3& out, std::string& error);
// The field "nodeTargetSelector"; absent keeps target.
bool ReadTarget(const nlohmann::json& fields, NodeTargetSelector& target, std::string& error);

// Runs `action` only while the node that made it still exists: a person's animation or a set piece may
// end after the graph that started it is gone.
std::function<void()> WhileAlive(const std::shared_ptr<char>& lifetime, std::function<void()> action);
// Ends a pending wait of a node, if any, without its callback.
void KillTween(platform::TweenPtr& tween);

// A house without the set piece: the scene goes on without it.
void WarnNoSetPiece(CustomActionType type);

// The start the animation nodes share: the role's person plays the animation (before() first), and
// onEnd follows its end, or one round of a looping clip, which never ends by itself, or, when another
// animation took the clip's place, a second after its length (logged). False when nothing was started:
// no animation, or the person is not in the house (logged).
bool PlayRoleAnimation(const BaseNode& node, PersonType type, people::PersonAnimationType animationType,
                       platform::TweenPtr& loopGuard,
                       const std::function<void(people::Person&, people::PersonAnimationController&)>& before,
                       std::function<void()> onEnd);

}  // namespace hw::events::staging
