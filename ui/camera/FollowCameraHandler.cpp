/*
 * Moves the scene camera for scripted shots, either by a per-frame subscription that chases a
 * transform or by tweens that end at a fixed pose. Every public move passes through BeginMove,
 * which clears the previous motion before new state is set up. Chasing and gliding recompute the
 * tilt from the distance to the ground after each position change, while the pose tween drives
 * rotation itself. Area framing tries out poses on the real camera, restores it, and then glides
 * to the result.
 */
#include "ui/camera/FollowCameraHandler.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"
#include "ui/camera/CameraMath.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/camera/PivotCameraState.h"

namespace hw::ui {

using platform::Quaternion;
using platform::TweenManager;
using platform::Vector2;
using platform::Vector3;
using platform::Mathf::Clamp;
using platform::Mathf::Clamp01;

namespace {
// A share of the viewport: corners must lie between 0.02 and 0.98 on both axes.
constexpr float kFitMargin = 0.02f;
// Each step halves the range, so 22 steps narrow a range of 120 to about 0.00003.
constexpr int kFitSteps = 22;
constexpr float kFarthestFitAlongOffset = -250.0f;
constexpr float kFarthestFitAlongView = 120.0f;

float FrameDeltaTime() {
    // Without a running loop the time step is zero, which leaves a chasing camera where it is.
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0.0f;
}

// Puts the camera back where it was, however the fit test ends.
class PoseGuard {
  public:
    explicit PoseGuard(platform::Transform& t) : t_(t), position_(t.position()), rotation_(t.rotation()) {}
    ~PoseGuard() { t_.SetPositionAndRotation(position_, rotation_); }
    PoseGuard(const PoseGuard&) = delete;
    PoseGuard& operator=(const PoseGuard&) = delete;

  private:
    platform::Transform& t_;
    Vector3 position_;
    Quaternion rotation_;
};
}  // namespace

void FollowCameraHandler::Initialize(platform::Camera& camera) {
    // The weak reference lets later calls notice that the camera has been destroyed.
    sceneCamera_ = platform::WeakRef(&camera);
}

const FreeCameraSettings* FollowCameraHandler::TierSettings() const {
    return freeCameraHandler_ ? freeCameraHandler_->CameraSettings() : nullptr;
}

bool FollowCameraHandler::BeginMove() {
    // Stopping comes before the camera check, so interrupt listeners are told even when the move
    // then fails to start.
    StopFollow();
    if (freeCameraHandler_) freeCameraHandler_->StopFreeCamera();
    return HasValidSceneCamera();
}

Vector3 FollowCameraHandler::OffsetWithZoom(float zoom) const {
    zoom = std::max(zoom, 0.0f);
    // Zoom shortens the offset along its own direction: (0, 30, -40) has length 50, and zoom 10
    // gives (0, 24, -32) with length 40. Negative zoom counts as zero.
    return followOffset_ - SafeNormalize(followOffset_) * zoom;
}

Vector3 FollowCameraHandler::TurnedOffset(Vector2 additionOffset) const {
    // Only the yaw is used, so the extra offset stays level however far the camera is tilted. The
    // camera must be alive here, which BeginMove has checked for the callers.
    const float yaw = sceneCamera_->transform().eulerAngles().y;
    return Quaternion::AngleAxis(yaw, Vector3::Up()) * Vector3{additionOffset.x, 0, additionOffset.y};
}

void FollowCameraHandler::ApplyTiltFromDistance(Vector3 p) {
    const FreeCameraSettings* settings = TierSettings();
    platform::Camera* camera = sceneCamera_.Get();
    if (!settings || !camera) return;
    platform::Transform& t = camera->transform();
    // The distance is taken along the current view, so the camera has to be in its new position
    // before this call.
    float d = PivotCameraState::GetDistanceToGroundFromView(camera, settings, -1.0f);
    if (d <= 0) {
        const Vector3 c = t.position();
        // Callers pass the camera's own position, so x and z cancel and the fallback distance is
        // the height above GroundY.
        d = Vector3{c.x - p.x, c.y - settings->GroundY, c.z - p.z}.Magnitude();
    }
    const float tilt = PivotCameraState::GetTiltAngleForDistance(
        settings, Clamp(d, settings->MinDistance, settings->MaxDistance));
    t.SetRotation(PitchYawRotation(tilt, settings->HorizontalRotation));
}

void FollowCameraHandler::FollowTarget(platform::Transform& target, bool setImmediately, float zoom,
                                       Vector2 additionOffset) {
    if (!BeginMove()) return;
    // The offset is computed once and captured, so the camera's later turns do not change it.
    const Vector3 offset = OffsetWithZoom(zoom) + TurnedOffset(additionOffset);
    platform::Transform& cameraTransform = sceneCamera_->transform();
    if (setImmediately) cameraTransform.SetPosition(target.position() + offset);

    // Every chase ramps up from zero. With followSpeed_ 4 and a duration of 2 s, each 1/60 s frame
    // adds 1/30, reaching full speed after about 120 frames. Longer frames add no more than that,
    // so the ramp stretches when frames are slow.
    speed_ = 0;
    following_ = true;
    platform::WeakRef<platform::Transform> targetRef(&target);
    followCameraDisposable_ =
        platform::Observables::EveryUpdate().Subscribe([this, targetRef, offset](std::int64_t) {
            platform::Camera* camera = sceneCamera_.Get();
            if (!camera) {
                StopFollow();
                return;
            }
            platform::Transform* followed = targetRef.Get();
            // A vanished target leaves the camera resting and the subscription alive until
            // StopFollow; a vanished camera ends the chase.
            if (!followed) return;
            const float dt = FrameDeltaTime();
            // The catch-up rate ramps up so the hand-over from the free camera does not jerk.
            if (speed_ < followSpeed_)
                speed_ += std::min(dt, MAX_DELTA_TIME) * followSpeed_ / switchFollowDuration_;
            platform::Transform& t = camera->transform();
            t.SetPosition(Vector3::Lerp(t.position(), followed->position() + offset, Clamp01(dt * speed_)));
            ApplyTiltFromDistance(t.position());
        });
}

void FollowCameraHandler::FollowTarget(Vector3 position, bool useOffset, float duration, Callback callback,
                                       float zoom, Vector2 additionOffset) {
    if (!BeginMove()) return;
    // Without the offset, zoom is a distance from the point along the present view direction.
    const Vector3 offset = useOffset ? OffsetWithZoom(zoom) : sceneCamera_->transform().forward() * zoom;
    GlideTo(position + offset + TurnedOffset(additionOffset), duration, std::move(callback));
}

void FollowCameraHandler::FollowTargetArea(Vector3 boundsCornerA, Vector3 boundsCornerB, bool useOffset,
                                           float duration, Callback callback, float padding,
                                           Vector2 additionOffset,
                                           std::optional<Vector3> customFollowOffset) {
    if (!BeginMove()) return;
    const Vector3 offset = customFollowOffset.value_or(followOffset_);
    Vector3 lo = Vector3::Min(boundsCornerA, boundsCornerB);
    Vector3 hi = Vector3::Max(boundsCornerA, boundsCornerB);
    lo.x -= padding;
    lo.z -= padding;
    hi.x += padding;
    hi.z += padding;
    // The corners are flattened to the middle height, and padding widens the area only in x and z.
    const float groundY = (lo.y + hi.y) / 2;
    const Vector3 centre{(lo.x + hi.x) / 2, groundY, (lo.z + hi.z) / 2};
    const std::array<Vector3, 4> corners{Vector3{lo.x, groundY, lo.z}, Vector3{hi.x, groundY, lo.z},
                                         Vector3{lo.x, groundY, hi.z}, Vector3{hi.x, groundY, hi.z}};
    const Vector3 turned = TurnedOffset(additionOffset);

    Vector3 destination = centre;
    if (useOffset) {
        // An offset of almost no length gives no direction to search along, so the destination
        // stays at the centre.
        if (offset.SqrMagnitude() > 0.000001f) {
            const float z = ComputeZoomToFitBoundsOnGround(centre, offset, turned, corners);
            // A negative z backs away beyond the offset: with length 50 and z -30 the camera ends
            // 80 from the centre.
            destination = centre + offset - SafeNormalize(offset) * z;
        }
    } else {
        const float z = ComputeZoomToFitBoundsUseForward(centre, turned, corners);
        destination = centre + sceneCamera_->transform().forward() * std::max(z, 0.0f);
    }
    // The fit tests also add the turned offset, so it has to be added here to reach the pose they
    // accepted.
    GlideTo(destination + turned, duration, std::move(callback));
}

void FollowCameraHandler::FollowTarget(Vector3 position, Vector3 direction, float duration, Callback callback,
                                       bool restRotation, platform::Ease ease) {
    if (!BeginMove()) return;
    platform::Camera* camera = sceneCamera_.Get();
    platform::Transform& t = camera->transform();
    const FreeCameraSettings* settings = TierSettings();
    // The resting pose needs tier settings; without them the given direction is used even when
    // restRotation is set.
    const Quaternion endRotation = restRotation && settings ? PitchYawRotation(settings->TiltAngleAtMinZoom,
                                                                               settings->HorizontalRotation)
                                                            : Quaternion::LookRotation(direction);
    platform::WeakRef<platform::Transform> ref(&t);
    auto move = TweenManager::To<Vector3>([ref] { return ref ? ref->position() : Vector3{}; },
                                          [ref](Vector3 p) {
                                              if (ref) ref->SetPosition(p);
                                          },
                                          position, duration);
    move->SetEase(ease);
    auto turn = TweenManager::To<Quaternion>([ref] { return ref ? ref->rotation() : Quaternion::Identity(); },
                                             [ref](Quaternion q) {
                                                 if (ref) ref->SetRotation(q);
                                             },
                                             endRotation, duration);
    turn->SetEase(ease);
    auto sequence = TweenManager::CreateSequence();
    // Joining runs both tweens side by side. The camera as target is what lets StopFollow find and
    // kill the sequence.
    sequence->Append(move).Join(turn).SetTarget(camera).SetLink(ref);
    if (callback) sequence->OnComplete(std::move(callback));
}

void FollowCameraHandler::GlideTo(Vector3 destination, float duration, Callback callback) {
    if (const FreeCameraSettings* settings = TierSettings())
        destination.y = Clamp(destination.y, settings->MinDistance, settings->MaxDistance);
    platform::Camera* camera = sceneCamera_.Get();
    platform::WeakRef<platform::Transform> ref(&camera->transform());
    auto tween = TweenManager::To<Vector3>([ref] { return ref ? ref->position() : Vector3{}; },
                                           [ref](Vector3 p) {
                                               if (ref) ref->SetPosition(p);
                                           },
                                           destination, duration);
    // Tilt follows the position on each update, so the view turns gradually during the glide.
    tween->SetTarget(camera).SetLink(ref).OnUpdate([this, ref] {
        if (ref) ApplyTiltFromDistance(ref->position());
    });
    if (callback) tween->OnComplete(std::move(callback));
}

bool FollowCameraHandler::TryViewportContainsGroundCorners(Vector3 candidate,
                                                           const std::array<Vector3, 4>& corners,
                                                           float margin) {
    platform::Camera* camera = sceneCamera_.Get();
    if (!TierSettings() || !camera) return true;
    // The guard's destructor restores the pose on each return below, including the early one for a
    // corner out of view.
    PoseGuard restore(camera->transform());
    camera->transform().SetPosition(candidate);
    // The tilt depends on the distance, so a candidate has to be judged with the tilt it would
    // have on arrival.
    ApplyTiltFromDistance(candidate);
    for (const Vector3& corner : corners) {
        const Vector3 v = camera->WorldToViewportPoint(corner);
        // A point behind the camera can still project to coordinates between 0 and 1, so depth is
        // tested too.
        if (v.z <= 0 || v.x < margin || v.x > 1 - margin || v.y < margin || v.y > 1 - margin) return false;
    }
    return true;
}

float FollowCameraHandler::ComputeZoomToFitBoundsOnGround(Vector3 centre, Vector3 offset, Vector3 turned,
                                                          const std::array<Vector3, 4>& corners) {
    const float length = offset.Magnitude();
    const Vector3 along = SafeNormalize(offset);
    auto fits = [&](float z) {
        return TryViewportContainsGroundCorners(centre + offset - along * z + turned, corners, kFitMargin);
    };
    // If not even the farthest position shows all corners, the search is dropped and the camera
    // goes halfway along the offset.
    if (!fits(kFarthestFitAlongOffset)) return length / 2;
    float hi = length - 0.01f;
    if (hi <= kFarthestFitAlongOffset) return 0;
    float lo = kFarthestFitAlongOffset;
    // Larger z means closer. lo has always passed the test, so the result is a pose that fits; the
    // search relies on closer poses not fitting again once one has failed. For length 50 the first
    // trial is about -100.
    for (int i = 0; i < kFitSteps; ++i) {
        const float mid = (lo + hi) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo;
}

float FollowCameraHandler::ComputeZoomToFitBoundsUseForward(Vector3 centre, Vector3 turned,
                                                            const std::array<Vector3, 4>& corners) {
    // Read before the trials, because each one turns the camera for a moment.
    const Vector3 forward = sceneCamera_->transform().forward();
    auto fits = [&](float z) {
        return TryViewportContainsGroundCorners(centre + forward * std::max(z, 0.0f) + turned, corners,
                                                kFitMargin);
    };
    if (!fits(0)) return 0;
    // Past this check lo is known to fit and hi is known to fail, which the halving below keeps
    // true.
    if (fits(kFarthestFitAlongView)) return kFarthestFitAlongView;
    float lo = 0, hi = kFarthestFitAlongView;
    for (int i = 0; i < kFitSteps; ++i) {
        const float mid = (lo + hi) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo;
}

void FollowCameraHandler::StopFollow() {
    followCameraDisposable_.Dispose();
    following_ = false;
    // Glides and pose tweens are not covered by the subscription or by following_; they are found
    // through their camera target.
    if (platform::Camera* camera = sceneCamera_.Get()) TweenManager::KillAll(camera);
    // Listeners run last, so they see IsFollowing() as false. The event fires even if nothing was
    // moving.
    onInterruptCamera_.Invoke();
}

void FollowCameraHandler::OnDestroy() {
    // The update callback holds this, so it must not outlive the component.
    followCameraDisposable_.Dispose();
    following_ = false;
}

}  // namespace hw::ui
