/*
 * Brings a person to a pose in one of four ways: at once when already there, by teleport, by a
 * plain jump without an agent, or by a walk. A walk has two phases: the agent follows its path
 * while CheckWalk runs every frame, then two tweens ease the person onto the exact pose.
 * isMovementActive_ stays true through both. Arrival runs the walk's callback, a stop runs
 * onStopped_ instead, and both pass through Dispose, which resets the state first.
 */
#include "people/person/PersonMovementController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "people/household/PersonAgeInfo.h"
#include "people/person/PersonAnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"

namespace hw::people {

namespace {

float FrameDelta() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? static_cast<float>(loop->DeltaTime()) : 0.0f;
}

}  // namespace

float PersonMovementController::AngleBetween(platform::Quaternion a, platform::Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. For a quarter
    // turn the dot is 0.7071, acos gives 45 degrees, doubled 90.
    const float dot = std::fabs(platform::Quaternion::Dot(a, b));
    if (dot > 0.999999f) return 0;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * platform::Mathf::Rad2Deg;
}

void PersonMovementController::Initialize(Person& person, int id) {
    BasePersonController::Initialize(person, id);
    if (navmeshAgent) {
        // CheckWalk turns the person itself, so the agent must not.
        navmeshAgent->SetUpdateRotation(false);
        navmeshAgent->SetAvoidancePriority(100 - id);
    }
}

// The pointer is kept, so the age info must stay alive while it is set here; null keeps the
// agent's speed and rules out teleports in Move.
void PersonMovementController::SetAgeDataInfo(const PersonAgeInfo* ageInfo) {
    ageInfo_ = ageInfo;
    if (navmeshAgent && ageInfo_) navmeshAgent->SetSpeed(ageInfo_->WalkSpeed);
}

void PersonMovementController::Move(bool allowTeleport, platform::Vector3 movePos,
                                    platform::Quaternion rotation, std::function<void()> callback,
                                    std::function<void()> onStopped) {
    platform::Transform& t = transform();
    const platform::Vector3 offset = movePos - t.position();
    // Squared distance: 0.01 means within 0.1 units, and the turn must be under one degree.
    if (platform::Vector3::Dot(offset, offset) < 0.01f && AngleBetween(t.rotation(), rotation) < 1.0f) {
        if (callback) callback();
        return;
    }
    if (isTeleportActive_ && allowTeleport && ageInfo_ && offset.Magnitude() > ageInfo_->TeleportDistance) {
        Teleport(movePos, rotation);
        if (callback) callback();
        return;
    }
    // The walk this one replaces hears of its stop once this one is under way: what it does then (start
    // a walk of its own) must not be overwritten here.
    std::function<void()> replaced = std::exchange(onStopped_, nullptr);
    // onStopped_ is empty by now, so this ends the old walk without calling it.
    Dispose();
    isMovementActive_ = true;
    if (!navmeshAgent) {
        t.SetPosition(movePos);
        t.SetRotation(rotation);
        isMovementActive_ = false;
        onMoved_.Invoke();
        if (replaced) replaced();
        if (callback) callback();
        return;
    }
    onStopped_ = std::move(onStopped);
    if (personAnimationController) personAnimationController->PlayAnimation(movementAnimationType_, kFade);
    navmeshAgent->SetEnabled(true);
    navmeshAgent->SetDestination(movePos);
    moveDisposable_.Dispose();
    // The agent can be destroyed in mid-walk; the weak reference lets the check notice.
    platform::WeakRef<platform::NavMeshAgent> agent(navmeshAgent);
    moveDisposable_ = platform::Observables::EveryUpdate().Subscribe(
        [this, agent, movePos, rotation, callback = std::move(callback)](std::int64_t) {
            if (!agent.IsAlive()) {
                // Losing the agent counts as the end of the walk where the person stands: callback
                // runs, onStopped_ does not.
                std::function<void()> done = callback;
                onStopped_ = nullptr;
                navmeshAgent = nullptr;
                moveDisposable_.Dispose();
                isMovementActive_ = false;
                onMoved_.Invoke();
                if (done) done();
                return;
            }
            CheckWalk(movePos, rotation, callback);
        });
    if (replaced) replaced();
}

void PersonMovementController::CheckWalk(platform::Vector3 movePos, platform::Quaternion rotation,
                                         const std::function<void()>& callback) {
    if (!navmeshAgent->enabled()) return;
    platform::Transform& t = transform();
    // While a path is pending the remaining distance does not describe it yet.
    if (!navmeshAgent->pathPending() && navmeshAgent->remainingDistance() < 0.1f) {
        // Keep the callback: dropping the check destroys the closure that holds it.
        std::function<void()> done = callback;
        moveDisposable_.Dispose();
        navmeshAgent->SetEnabled(false);
        if (personAnimationController)
            personAnimationController->PlayAnimation(PersonAnimationType::Idle, kFade);
        // A half turn takes 0.7 seconds and a quarter turn 0.35; below about 39 degrees the floor
        // of 0.15 applies.
        const float duration = std::max(AngleBetween(t.rotation(), rotation) / 90.0f * 0.35f, 0.15f);
        platform::TransformTweens::Move(t, movePos, duration)->SetTarget(this);
        auto turn = platform::TransformTweens::Rotate(t, rotation.EulerAngles(), duration);
        // A strong pointer in the tween's own callback would keep the tween alive.
        std::weak_ptr<platform::Tween> weakTurn = turn;
        turn->SetTarget(this)
            .OnComplete([this, movePos, rotation, done] {
                // The position tween ends in the same frame; make sure it is exact whichever runs last.
                transform().SetPosition(movePos);
                transform().SetRotation(rotation);
                onStopped_ = nullptr;  // arrived: this end is not a stop
                Dispose();
                if (done) done();
            })
            .OnKill([this, weakTurn] {
                // Cut off from outside (every tween stopped at once): the walk ends short of its point,
                // which is a stop its owner hears of.
                std::shared_ptr<platform::Tween> ended = weakTurn.lock();
                if (disposing_ || (ended && ended->IsComplete())) return;
                Dispose();
            });
        return;
    }
    const platform::Vector3 velocity = navmeshAgent->velocity();
    // Squared speed, so about 0.32 units per second; a near-zero velocity gives no direction to
    // face.
    if (platform::Vector3::Dot(velocity, velocity) > 0.1f) {
        const platform::Quaternion toward = platform::Quaternion::LookRotation(velocity.Normalized());
        // At 60 frames per second the factor is 0.25: a quarter of the remaining angle each frame.
        t.SetRotation(platform::Quaternion::Slerp(t.rotation(), toward, FrameDelta() * 15.0f));
        onMoved_.Invoke();
    }
}

void PersonMovementController::Teleport(platform::Vector3 movePos, platform::Quaternion rotation) {
    Dispose();
    if (spawnEffect) spawnEffect->SetActive(true);
    platform::Transform& t = transform();
    if (navmeshAgent && navmeshAgent->enabled()) navmeshAgent->Warp(movePos);
    t.SetPosition(movePos);
    t.SetRotation(rotation);
}

void PersonMovementController::Dispose() {
    if (!isMovementActive_) return;
    // Killing the tweens runs OnKill, which would otherwise call Dispose again.
    disposing_ = true;
    platform::TweenManager::KillAll(this);
    disposing_ = false;
    moveDisposable_.Dispose();
    if (navmeshAgent) navmeshAgent->SetEnabled(false);
    isMovementActive_ = false;
    onMoved_.Invoke();
    // Emptied before it runs, so a handler that starts or stops a walk cannot trigger it twice.
    if (std::function<void()> stopped = std::exchange(onStopped_, nullptr)) stopped();
}

void PersonMovementController::OnDestroy() {
    moveDisposable_.Dispose();
    onStopped_ = nullptr;
}

}  // namespace hw::people
