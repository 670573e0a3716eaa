/*
 * Swings the object as a damped sine. A push waits in impulseForce_ and is fed into amplitude_
 * over several frames, while damping shrinks amplitude_. Update runs Step while either exceeds the
 * rest threshold, then resets the pose once and idles. Start can schedule repeating pushes through
 * ApplyImpulse.
 */
#include "core/utils/PendulumController.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"

namespace hw::core {

using platform::Quaternion;
using platform::Vector3;
using platform::Mathf::Clamp;
using platform::Mathf::Clamp01;

namespace {
float FrameTime() {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0.0f;
}
}  // namespace

void PendulumController::FeedImpulse(float dt) {
    if (impulseForce_ == 0) return;
    // With dt 0.02 and 50 pending, 1 moves into the amplitude and 49 stays for later frames.
    const float share = dt * impulseForce_;
    amplitude_ += share;
    impulseForce_ -= share;
}

void PendulumController::Step(float dt) {
    isResting_ = false;
    FeedImpulse(dt);
    timer_ += dt * speed;
    const float angle = amplitude_ * std::sin(timer_);
    transform().SetLocalRotation(Quaternion::Euler(direction * angle));
    if (tail) tail->SetLocalRotation(Quaternion::Euler(direction * (angle * (1 + tailFlexibility))));
    // The clamp stops a long frame from flipping the amplitude's sign.
    amplitude_ += (0 - amplitude_) * Clamp01(dt * damping);
}

void PendulumController::Update() {
    if (std::fabs(amplitude_) > kRestThreshold || std::fabs(impulseForce_) > kRestThreshold) {
        Step(FrameTime());
        return;
    }
    if (isResting_) return;
    // A cleared timer starts the next swing at phase zero, so it leaves the rest pose without a
    // jump.
    amplitude_ = impulseForce_ = timer_ = 0;
    isResting_ = true;
    transform().SetLocalRotation(Quaternion::Identity());
    if (tail) tail->SetLocalRotation(Quaternion::Identity());
}

void PendulumController::ApplyImpulse(float force, std::optional<Vector3> hit) {
    float factor = 1;
    if (hit) {
        const Vector3 toObject = transform().position() - *hit;
        // A hit at the pivot gives a zero direction, so the factor becomes 0 unless the axis is
        // vertical.
        const Vector3 d = toObject.Magnitude() < 0.00001f ? Vector3::Zero() : toObject.Normalized();
        Vector3 a = Vector3::Cross(direction, Vector3::Down());
        // A vertical axis has no side to push from: the push keeps its full force.
        if (a.SqrMagnitude() > 0.001f) {
            a = transform().TransformDirection(a.Normalized());
            factor = Vector3::Dot(d, a);
        }
    }
    // Replaces a pending push instead of adding to it; amplitude already fed in stays.
    impulseForce_ = Clamp(factor * force, -kMaxPush, kMaxPush);
    FeedImpulse(FrameTime());
}

void PendulumController::Start() {
    if (!autoStart) return;
    const double first = delay > 0 ? delay : 0.0;
    platform::WeakRef<PendulumController> self(this);
    autoPush_ = platform::Observables::Timer(first).Subscribe([self](platform::Unit) {
        if (!self) return;
        self->Impulse();
        // The interval takes the spent timer's place, so OnDestroy cancels whichever is current.
        self->autoPush_ =
            platform::Observables::Interval(self->repeatInterval).Subscribe([self](std::int64_t) {
                if (self) self->Impulse();
            });
    });
}

void PendulumController::OnDestroy() {
    autoPush_.Dispose();
}

}  // namespace hw::core
