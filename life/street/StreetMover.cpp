/*
 * Carries an object along a path at its speed. MoveTo places it at the start and plans the trip,
 * Update waits out the delay and then advances, and End closes the trip and calls the pool
 * callback if set.
 */
#include "life/street/StreetMover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "life/street/StreetPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::life {

using platform::Quaternion;
using platform::Vector3;

void StreetMover::MoveTo(StreetPath& path, float delay) {
    gameObject().SetActive(true);
    moving_ = false;
    if (!path.HasCurve()) path.UpdatePath();
    path_ = platform::WeakRef<StreetPath>(&path);
    transform().SetPosition(path.GetPosition01(0.01f));
    if (const Vector3 start = path.StartDirection(); start.Magnitude() > 0)
        transform().SetRotation(Quaternion::LookRotation(start));
    // A length of 30 at speed 6 takes 5 seconds. Without speed the time is infinite: the trip ends
    // at once if ChecksLength says so, otherwise progress stays 0.
    duration_ = speed > 0 ? path.Length() / speed : std::numeric_limits<float>::infinity();
    if (ChecksLength() && !std::isfinite(duration_)) {
        End();
        return;
    }
    delay_ = std::max(0.0f, delay);
    elapsed_ = 0;
    started_ = false;
    moving_ = true;
    OnTripPlanned(duration_);
}

void StreetMover::Update() {
    if (!moving_) return;
    StreetPath* path = path_.Get();
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    if (!path || !loop) {
        End();
        return;
    }
    const float dt = loop->DeltaTime();
    // The frame that uses up the delay still does not move; the trip begins on the next.
    if (delay_ > 0) {
        delay_ -= dt;
        return;
    }
    if (!started_) {
        started_ = true;
        OnMovementStarted();
    }
    elapsed_ += dt;
    const float progress = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    const Vector3 target = path->GetPosition01(progress);
    Vector3 toward = target - transform().position();
    toward.y = 0;
    // Close to the end, or with hardly any step on the ground, the direction is unreliable, so the
    // heading is kept.
    if (progress < 0.99f && toward.Magnitude() > 1e-5f)
        transform().SetRotation(Quaternion::Slerp(transform().rotation(),
                                                  Quaternion::LookRotation(toward.Normalized()),
                                                  std::clamp(dt * TurnRate(), 0.0f, 1.0f)));
    transform().SetPosition(target);
    if (progress >= 1) End();
}

void StreetMover::End() {
    moving_ = false;
    OnTripEnded();
    if (returnToPool_) returnToPool_();
}

void StreetMover::OnDestroy() {
    moving_ = false;
}

}  // namespace hw::life
