/*
 * Runs a timed scene for a couple: it moves the camera, starts the effect and the sound, places
 * both people and lets a derived class add its own part. Initialize does all this in one pass and
 * leaves a timer running, whose end leads through Finish to Complete. Camera, points, effect and
 * clip are each optional, and a scene without them still runs its time and completes.
 */
#include "life/actions/custom/MarriedCustomAction.h"

#include <algorithm>
#include <utility>

#include "core/audio/SoundsManager.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::life {

using people::Person;

namespace {

void ActivateFreeCamera() {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (ui::FreeCameraHandler* free = camera->FreeCameraHandler()) free->ActivateFreeCamera();
}

}  // namespace

// Only the first person's gender is checked, so the second takes the other role whatever theirs
// is. A lone woman leaves man null and an empty list leaves both null, which Place accepts.
void MarriedCustomAction::ManAndWoman(const std::vector<Person*>& people, Person*& man, Person*& woman) {
    Person* first = people.size() > 0 ? people[0] : nullptr;
    Person* second = people.size() > 1 ? people[1] : nullptr;
    auto* animation = first ? first->GetPersonController<people::PersonAnimationController>() : nullptr;
    const bool firstIsWoman = animation && animation->Gender() == people::GenderType::Female;
    man = firstIsWoman ? second : first;
    woman = firstIsWoman ? first : second;
}

void MarriedCustomAction::Place(Person* person, platform::Transform* point,
                                people::PersonAnimationType type) {
    if (!person) return;
    // Without a point the person stays where they are and still plays the animation.
    if (point)
        if (auto* movement = person->GetPersonController<people::PersonMovementController>())
            movement->Teleport(point->position(), point->rotation());
    if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
        animation->PlayAnimation(type, kBlend);
}

void MarriedCustomAction::Initialize(std::vector<Person*> people, Callback callback) {
    BaseCustomAction::Initialize(people, std::move(callback));
    ui::CameraController* camera = ui::CameraController::Instance();
    // The time is capped at 1, so a scene of 3 passes 1 and one of 0.5 passes 0.5.
    if (ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
        follow && cameraFollowPoint)
        follow->FollowTarget(cameraFollowPoint->position(), true, std::min(actionDuration, 1.0f),
                             [] { ActivateFreeCamera(); });
    Person* man = nullptr;
    Person* woman = nullptr;
    ManAndWoman(people, man, woman);
    if (vfxParticle) vfxParticle->gameObject().SetActive(true);
    if (!startAudioClip.empty())
        if (core::SoundsManager* sounds = core::SoundsManager::Instance())
            sounds->PlaySound(platform::AudioClips::Load(startAudioClip), soundVolume, &gameObject());
    if (vfxParticle) vfxParticle->Play();
    Place(man, manPoint, manAnimationType);
    Place(woman, womanPoint, womanAnimationType);
    // Comes after both Place calls, so an override finds the couple already at their points.
    Stage(people);
    // The lambda holds a bare this, so the subscription is kept for OnDestroy to dispose.
    timer_ = platform::Observables::Timer(actionDuration).Subscribe([this](platform::Unit) { Finish(); });
}

void MarriedCustomAction::Finish() {
    Unstage();
    if (vfxParticle) vfxParticle->gameObject().SetActive(false);
    Complete();
}

void MarriedCustomAction::OnDestroy() {
    timer_.Dispose();
}

}  // namespace hw::life
