/*
 * Moves a car in one of two runs that share car_: the coming run instantiates it and leaves it at
 * the stop, and the leaving run drives that same car to the finish and destroys it. A leaving run
 * without an earlier arrival has no car and ends at once. Where the car or a needed point is
 * missing, Complete is still called, so the people resume and the caller hears of the end.
 */
#include "life/actions/custom/CarCustomAction.h"

#include <utility>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::life {

using platform::GameObject;

void CarCustomAction::Initialize(std::vector<people::Person*> people, Callback callback) {
    BaseCustomAction::Initialize(std::move(people), std::move(callback));
    if (isComing_) {
        GameObject* car = carTemplate.empty()
                              ? nullptr
                              : platform::TemplateRegistry::Global().Instantiate(carTemplate, &transform());
        if (!car || !carStartPoint || !carStopPoint) {
            platform::Log::Warning("[CarCustomAction] The car scene has no car or no route");
            // The template may have been instantiated with only a route point missing, and that
            // car must not stay behind.
            if (car) GameObject::Destroy(car);
            Complete();
            return;
        }
        car_ = platform::WeakRef<GameObject>(car);
        animator_ = platform::WeakRef<platform::Animator>(car->GetComponentInChildren<platform::Animator>());
        car->transform().SetPositionAndRotation(carStartPoint->position(), carStartPoint->rotation());
        MoveCar(*carStopPoint, [this] { Complete(); });
        return;
    }
    GameObject* car = car_.Get();
    if (!car || !carFinishPoint) {
        // Nothing to drive away: the scene is over.
        if (car) GameObject::Destroy(car);
        car_ = {};
        Complete();
        return;
    }
    // The car is destroyed and forgotten before Complete, so a callback that asks for CarGj or
    // starts another run does not meet the old one.
    MoveCar(*carFinishPoint, [this] {
        if (GameObject* gone = car_.Get()) GameObject::Destroy(gone);
        car_ = {};
        Complete();
    });
}

void CarCustomAction::MoveCar(platform::Transform& movePoint, std::function<void()> callback) {
    GameObject* car = car_.Get();
    if (core::SoundsManager* sounds = core::SoundsManager::Instance(); sounds && !movementSound.clip.empty())
        sound_ = sounds->PlaySound(movementSound, &gameObject());
    const platform::Vector3 target = movePoint.position();
    const float distance = platform::Vector3::Distance(car->transform().position(), target);
    // A distance of 12 at speed 4 takes 3 seconds. A speed of zero or less gives a duration of 0
    // and avoids the division.
    const float duration = carMoveSpeed > 0 ? distance / carMoveSpeed : 0;
    platform::Animator* animator = animator_.Get();
    lastPosition_ = animator ? animator->transform().position() : car->transform().position();
    // The car is set as the tween's target so that OnDestroy can find the tween through it.
    platform::TransformTweens::Move(car->transform(), target, duration)
        ->SetEase(carMoveCurve)
        .SetTarget(car)
        .OnUpdate([this] {
            GameObject* moving = car_.Get();
            platform::Animator* speed = animator_.Get();
            platform::FrameLoop* loop = platform::FrameLoop::Current();
            // A frame with no elapsed time is skipped, as the speed below divides by it.
            if (!moving || !speed || !loop || !(loop->DeltaTime() > 0)) return;
            const platform::Vector3 now = moving->transform().position();
            // The parameter gets half the measured speed: 0.1 units in a frame of 0.02 seconds is
            // 5 units per second and sets 2.5.
            speed->SetFloat(kSpeedParameter,
                            0.5f * platform::Vector3::Distance(now, lastPosition_) / loop->DeltaTime());
            lastPosition_ = speed->transform().position();
        })
        .OnComplete([this, callback = std::move(callback)] {
            // The sound is stopped and its reference cleared before the callback, which may start
            // another drive that stores a new sound in the same member.
            if (core::SoundsManager* sounds = core::SoundsManager::Instance())
                sounds->StopSound(sound_, true);
            sound_ = {};
            if (callback) callback();
        });
}

void CarCustomAction::OnDestroy() {
    // The tween's callbacks capture this component, so the tween must not outlive it.
    if (GameObject* car = car_.Get()) platform::TweenManager::KillAll(car);
}

}  // namespace hw::life
