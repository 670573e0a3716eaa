/*
 * Helps staging nodes read their JSON fields, reach the cameras and run a person's animation to
 * its end. Playing an animation resolves the role to a house person, lets the caller prepare that
 * person, starts the clip and backs its end callback with a timer, so a clip that never reports
 * its end cannot hold up the scene. Nothing is stored here between calls: the timer goes into the
 * caller's handle, and delayed callbacks can be tied to the caller's lifetime token.
 */
#include "events/nodes/StagingSupport.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/nodes/NodeFields.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/graph/NodeGraph.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events::staging {

using node_fields::Read;

// Turns at 360 degrees per second, capped by maxDuration: a quarter turn takes 0.25 s, or 0.1 s
// when maxDuration is 0.1. A negative maxDuration counts as 0.
void TurnToCamera(people::Person& person, float maxDuration) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return;
    platform::Vector3 look = camera->transform().forward();
    look.y = 0;
    // Negated so that the person faces against the view direction. A camera looking straight up or
    // down has almost no horizontal part left, and such a remnant is replaced by the zero vector.
    look = look.Magnitude() > 1e-5f ? look * -1.0f : platform::Vector3{};
    platform::Transform& transform = person.transform();
    const platform::Quaternion from = transform.rotation();
    const platform::Quaternion to = platform::Quaternion::LookRotation(look);
    const float duration =
        std::min(platform::Quaternion::Angle(from, to) / 360.0f, std::max(maxDuration, 0.0f));
    // Must come before the new tween is created, because that one gets the same target and would
    // be killed too.
    platform::TweenManager::KillAll(&transform);
    // Shared by the getter and the setter, which both outlive this call. The weak reference below
    // covers a person removed during the turn.
    auto progress = std::make_shared<float>(0.0f);
    platform::WeakRef<platform::Transform> turned(&transform);
    platform::TweenManager::To<float>([progress] { return *progress; },
                                      [progress, turned, from, to](float t) {
                                          *progress = t;
                                          if (platform::Transform* alive = turned.Get())
                                              alive->SetRotation(platform::Quaternion::Slerp(from, to, t));
                                      },
                                      1.0f, duration)
        ->SetTarget(&transform);
}

// Playing time in seconds: a 3 s clip at speed 1.5 gives 2. A speed of 0 or less gives the plain
// clip length, an unknown type 0.
float AnimationLength(const people::PersonAnimationController& animation, people::PersonAnimationType type) {
    const people::AnimationInfo* info = animation.GetAnimationInfo(type);
    if (info == nullptr) return 0;
    return info->speed > 0 ? info->clip.length / info->speed : info->clip.length;
}

ui::FollowCameraHandler* FollowCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera != nullptr ? camera->FollowCameraHandler() : nullptr;
}

ui::FreeCameraHandler* FreeCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera != nullptr ? camera->FreeCameraHandler() : nullptr;
}

// A missing or null field succeeds and leaves `out` as it was, so the caller's default stands.
bool ReadVector2(const nlohmann::json& fields, const char* key, platform::Vector2& out, std::string& error) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = std::string("field \"") + key + "\" must be an object with x and y";
        return false;
    }
    return Read(*it, "x", out.x, error) && Read(*it, "y", out.y, error);
}

// The callback holds the token only weakly, so it doesn't prolong the owner's life. Once the last
// shared token is gone, calling it does nothing.
std::function<void()> WhileAlive(const std::shared_ptr<char>& lifetime, std::function<void()> action) {
    return [alive = std::weak_ptr<char>(lifetime), action = std::move(action)] {
        if (!alive.expired()) action();
    };
}

void KillTween(platform::TweenPtr& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

bool ReadVector3(const nlohmann::json& fields, const char* key, platform::Vector3& out, std::string& error) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = std::string("field \"") + key + "\" must be an object with x, y and z";
        return false;
    }
    return Read(*it, "x", out.x, error) && Read(*it, "y", out.y, error) && Read(*it, "z", out.z, error);
}

// A missing or non-object selector is accepted and leaves the target unchanged; only a failing
// Load returns false.
bool ReadTarget(const nlohmann::json& fields, NodeTargetSelector& target, std::string& error) {
    auto it = fields.find("nodeTargetSelector");
    return it == fields.end() || !it->is_object() || target.Load(*it, error);
}

void WarnNoSetPiece(CustomActionType type) {
    platform::Log::Warning("[CustomActionNode] The house has no set piece " +
                           std::to_string(static_cast<int>(type)) + "; the scene goes on.");
}

namespace {

// A clip something else replaces (the person's own action, a walk) never reports its end: a second after
// its length the scene goes on without it.
constexpr float kAnimationEndSlackSeconds = 1.0f;

}  // namespace

// False means nothing was started and onEnd will not be called. After true, onEnd may already have
// run inside this call, and it can run a second time when both the clip and the timer report, so
// it must tolerate repeats.
bool PlayRoleAnimation(const BaseNode& node, PersonType type, people::PersonAnimationType animationType,
                       platform::TweenPtr& loopGuard,
                       const std::function<void(people::Person&, people::PersonAnimationController&)>& before,
                       std::function<void()> onEnd) {
    if (animationType == people::PersonAnimationType::None) return false;
    people::Person* person = RoleHousePerson(node, type);
    auto* animation =
        person != nullptr ? person->GetPersonController<people::PersonAnimationController>() : nullptr;
    if (animation == nullptr) {
        platform::Log::Error("person not in house");
        return false;
    }
    before(*person, *animation);
    platform::ClipState* state = animation->PlayAnimation(animationType, 0.25f, onEnd);
    // Without the clip (an age group that lacks it) the scene goes on at once rather than waiting.
    if (state == nullptr) {
        onEnd();
    } else if (state->clip().loop) {
        // A looping clip gets one full pass, without slack or an error: 2 s of length ends after 2
        // s, where a non-looping one is given 3 s.
        loopGuard = platform::TweenManager::DelayedCall(state->Length(), std::move(onEnd));
    } else {
        // Name and id are copied now so that the delayed message doesn't need the node.
        const std::string graphName = node.graph() != nullptr ? node.graph()->name() : std::string();
        loopGuard = platform::TweenManager::DelayedCall(
            state->Length() + kAnimationEndSlackSeconds,
            [onEnd = std::move(onEnd), graphName, nodeId = node.id(), animationType] {
                platform::Log::Error(platform::Format(
                    "[Graph] '{0}' node {1}: the animation {2} did not end; the event goes on", graphName,
                    nodeId, people::EnumName(animationType)));
                onEnd();
            });
    }
    return true;
}

}  // namespace hw::events::staging
