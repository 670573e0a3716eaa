/*
 * Drives a pet's roaming as a loop: SimulateHouseActions asks the house for a spot, DoAction runs
 * it, and the spot's end callback asks for the next one. A spot moves the pet through MoveToPoint,
 * which checks for arrival every frame. A tap or the greeting marks the pet as reacting and
 * schedules the loop to resume later. Callbacks that may outlive the pet hold it weakly; the frame
 * check and the turn tween hold it directly, so Release must cancel both.
 */
#include "people/pets/Pet.h"

#include <utility>

#include "core/audio/SoundsManager.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/BasePetAction.h"
#include "house/settings/PetHouseActionsContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"

namespace hw::people {

namespace {

double Now() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->RealtimeSinceStartup() : 0.0;
}

float FrameDelta() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? static_cast<float>(loop->DeltaTime()) : 0.0f;
}

}  // namespace

house::PetHouseActionsContainer* Pet::HouseSpots() {
    house::HousesContainer* houses = house::HousesContainer::Instance();
    house::House* current = houses ? houses->CurrentHouse() : nullptr;
    return current ? current->PetHouseActionsContainer() : nullptr;
}

void Pet::Awake() {
    // The pet turns itself toward where it walks.
    if (navmeshAgent) navmeshAgent->SetUpdateRotation(false);
}

// The order of the tests matters: a pet walking to a spot already has that spot as its current
// action, so walking is tested before resting.
Pet::Activity Pet::CurrentActivity() const {
    if (reacting_) return Activity::Reacting;
    if (!moveDisposable_.IsDisposed()) return Activity::Walking;
    if (currentPetAction_.IsAlive()) return Activity::Resting;
    return Activity::Waiting;
}

// The only place that ends the reacting state, so a pet counts as reacting until roaming resumes.
void Pet::SimulateHouseActions() {
    reacting_ = false;
    house::BasePetAction* spot = nullptr;
    if (house::PetHouseActionsContainer* spots = HouseSpots(); spots && spots->TryGetActionForPet(spot)) {
        platform::WeakRef<Pet> self(this);
        DoAction(*spot, [self] {
            if (Pet* pet = self.Get()) pet->SimulateHouseActions();
        });
        return;
    }
    waitNewActionDisposable_.Dispose();
    platform::WeakRef<Pet> self(this);
    waitNewActionDisposable_ = platform::Observables::Timer(kRetrySeconds).Subscribe([self](platform::Unit) {
        if (Pet* pet = self.Get()) pet->SimulateHouseActions();
    });
}

void Pet::DoAction(house::BasePetAction& petAction, std::function<void()> callback) {
    // Leaves the previous spot and cancels pending timers first, so a retry or resume cannot
    // interrupt the new action.
    Dispose();
    // Set before StartAction, so that an action finishing at once still clears it in its callback.
    currentPetAction_ = &petAction;
    platform::WeakRef<Pet> self(this);
    petAction.StartAction(*this, [self, callback = std::move(callback)] {
        // The finished spot is cleared before the callback runs. The callback usually starts the
        // next action, whose Dispose would otherwise dispose this spot again.
        if (Pet* pet = self.Get()) pet->currentPetAction_ = nullptr;
        if (callback) callback();
    });
}

void Pet::MoveToPoint(platform::Transform& point, std::function<void()> callback) {
    moveDisposable_.Dispose();
    const platform::Vector3 target = point.position();
    // Without an agent the pet jumps to the target and the callback runs before this method
    // returns.
    if (!navmeshAgent) {
        transform().SetPosition(target);
        if (callback) callback();
        return;
    }
    navmeshAgent->SetEnabled(true);
    navmeshAgent->SetDestination(target);
    PlayClip(walkClip);
    moveDisposable_ = platform::Observables::EveryUpdate().Subscribe(
        [this, callback = std::move(callback)](std::int64_t) { CheckWalk(callback); });
}

void Pet::CheckWalk(const std::function<void()>& callback) {
    // While the path is still being computed, the remaining distance says nothing about arrival.
    if (!navmeshAgent->pathPending() && navmeshAgent->remainingDistance() < kArriveDistance) {
        // Keep the callback: dropping the check destroys the closure that holds it.
        std::function<void()> done = callback;
        // With a skip chance of 0.25, a draw of 0.1 stays silent and a draw of 0.6 plays the
        // sound.
        if (platform::Random::Value() >= chanceToSkipAudioClip) PlaySound(randomSound);
        // Stopping comes before the callback, which may order a new walk that a later stop would
        // cancel.
        StopMovement();
        if (done) done();
        return;
    }
    const platform::Vector3 velocity = navmeshAgent->velocity();
    // A standing pet has no direction to turn to, so it keeps its rotation.
    if (platform::Vector3::Dot(velocity, velocity) > 0) {
        platform::Transform& t = transform();
        const platform::Quaternion toward = platform::Quaternion::LookRotation(velocity.Normalized());
        // Turns part of the way each frame: at 0.02 s the step is 0.02 * 15 = 0.3 of the remaining
        // angle.
        t.SetRotation(platform::Quaternion::Slerp(t.rotation(), toward, FrameDelta() * 15.0f));
    }
}

void Pet::StopMovement() {
    moveDisposable_.Dispose();
    if (navmeshAgent) navmeshAgent->SetEnabled(false);
    PlayClip(idleClip);
}

void Pet::OnClick() {
    const double now = Now();
    // After a tap at 10.0 s, one at 10.6 s is ignored and one at 11.0 s is accepted.
    if (now - lastOnClickTime_ < kTapDebounceSeconds) return;
    lastOnClickTime_ = now;
    Dispose();
    reacting_ = true;
    // Face the camera on the ground plane; with no camera to face, the turn is over at once.
    auto turned = [this] {
        // Taps close together keep the pet quiet after its first sound.
        if (Now() - lastSoundPlayTime_ > kTapSoundPauseSeconds) PlaySound(soundOnClick);
        // Updated even when the sound was skipped, so the pause restarts with each turn: turns
        // ending at 10, 12 and 14 s give one sound, at 10.
        lastSoundPlayTime_ = Now();
        PlayClip(idleClip);
    };
    platform::Camera* camera = platform::Camera::main();
    platform::Vector3 toCamera =
        camera ? camera->transform().position() - transform().position() : platform::Vector3{};
    // Dropping the height keeps the pet upright instead of tilting it up at the camera.
    toCamera.y = 0;
    if (platform::Vector3::Dot(toCamera, toCamera) > 0) {
        const platform::Quaternion facing = platform::Quaternion::LookRotation(toCamera.Normalized());
        // The tween is tagged with the pet so that KillAll(this) in Release also drops the
        // completion callback, which uses the pet directly.
        platform::TransformTweens::Rotate(transform(), facing.EulerAngles(), kTurnSeconds)
            ->SetTarget(this)
            .OnComplete(turned);
    } else {
        turned();
    }
    ResumeLater(kResumeAfterTapSeconds);
}

void Pet::OnFirstSpawn() {
    PlaySound(soundOnClick);
    lastSoundPlayTime_ = Now();
    reacting_ = true;
    ResumeLater(kResumeAfterGreetingSeconds);
}

void Pet::ResumeLater(double seconds) {
    resumeDisposable_.Dispose();
    platform::WeakRef<Pet> self(this);
    resumeDisposable_ = platform::Observables::Timer(seconds, true).Subscribe([self](platform::Unit) {
        if (Pet* pet = self.Get()) pet->SimulateHouseActions();
    });
}

void Pet::Dispose() {
    Release();
    StopMovement();
}

void Pet::OnDestroy() {
    Release();
}

// Ends whatever could still call back into the pet: both timers, the walk check, the turn tween
// and the current spot.
void Pet::Release() {
    waitNewActionDisposable_.Dispose();
    resumeDisposable_.Dispose();
    moveDisposable_.Dispose();
    platform::TweenManager::KillAll(this);
    if (house::BasePetAction* spot = currentPetAction_.Get()) spot->Dispose();
    currentPetAction_ = nullptr;
}

void Pet::PlayClip(const platform::AnimationClip& clip) {
    // A clip without a name is skipped, which leaves the current clip playing.
    if (animationPlayer && !clip.name.empty()) animationPlayer->Play(clip, kFade);
}

void Pet::PlaySound(const core::SoundData& sound) {
    if (sound.clip.empty()) return;
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        sounds->PlaySound(sound, &gameObject());
}

}  // namespace hw::people
