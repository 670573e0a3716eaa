/*
 * Plays a household's arrival as a chain of steps, each started by a callback or timer of the one
 * before. Initialize hides everyone and sends the car, CarArrived fades over to the finish view,
 * GetOut walks people and pets to their points, LeaveAndShowPopup sends the car away and opens the
 * popup, and PopupClosed removes the shown objects and completes. Where the car, the camera, its
 * effects or the popup are missing, the step goes straight on, so the chain doesn't stop there.
 */
#include "life/actions/custom/NewHouseCustomAction.h"

#include <utility>

#include "core/effects/EffectsManager.h"
#include "life/actions/custom/CarCustomAction.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/AnimationInfo.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {

using people::Person;
using platform::Transform;

namespace {

// Fetched afresh by each delayed step rather than captured, so a step works with the camera that
// exists when it runs.
ui::FollowCameraHandler* Follow() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera ? camera->FollowCameraHandler() : nullptr;
}

// A fade to black and back, with the work done at its darkest; at once without the camera's effects.
void Fade(float in, float out, std::function<void()> atDarkest) {
    ui::CameraController* camera = ui::CameraController::Instance();
    if (ui::CameraEffects* effects = camera ? camera->CameraEffects() : nullptr)
        effects->ShowAndHideFadeEffect(in, out, std::move(atDarkest));
    else
        atDarkest();
}

void ShowModel(Person& person, bool shown) {
    auto* model = person.GetPersonController<people::PersonModelController>();
    if (Transform* root = model ? model->ModelRoot() : nullptr) root->gameObject().SetActive(shown);
}

std::vector<people::Pet*> Pets() {
    people::PetsController* pets = people::PetsController::Instance();
    return pets ? pets->GetPets() : std::vector<people::Pet*>{};
}

// Entry i, or the last for indices past the end.
template <class T>
T* Nth(const std::vector<T*>& list, std::size_t i) {
    // With 2 points, indices 0, 1, 2 and 3 give entries 0, 1, 1 and 1. The empty check has to come
    // first, because size() - 1 would wrap round to a huge index.
    return list.empty() ? nullptr : list[std::min(i, list.size() - 1)];
}

}  // namespace

// Callbacks passed here may hold a bare this, so each subscription goes into timers_, which
// OnDestroy disposes.
void NewHouseCustomAction::After(double seconds, std::function<void()> then) {
    platform::Observables::Timer(seconds)
        .Subscribe([then = std::move(then)](platform::Unit) { then(); })
        .AddTo(timers_);
}

void NewHouseCustomAction::Initialize(std::vector<Person*> /*people*/, Callback callback) {
    std::vector<Person*> everyone;
    if (auto* household = people::HousePeopleContainer::Instance()) everyone = household->GetAllHousePeople();
    BaseCustomAction::Initialize(everyone, std::move(callback));
    for (Person* person : everyone)
        if (person) ShowModel(*person, false);
    // Pets stay hidden until GetOut activates them again.
    for (people::Pet* pet : Pets()) {
        pet->Dispose();
        pet->gameObject().SetActive(false);
    }
    ui::FollowCameraHandler* follow = Follow();
    // A duration of 0 puts the camera at the street without a glide.
    if (follow && startPointCameraView)
        follow->FollowTarget(startPointCameraView->position(), startPointCameraView->forward(), 0, nullptr,
                             false, platform::Ease::Linear);
    // Copied so that the delayed lambdas carry their own values and need no this.
    const CameraFollowSettings middle = middlePointCameraFollowSettings;
    After(middle.delay, [middle] {
        Fade(middle.fadeInDuration, middle.fadeOutDuration, [middle] {
            if (ui::FollowCameraHandler* glide = Follow(); glide && middle.point)
                glide->FollowTarget(middle.point->position(), middle.point->forward(), middle.duration,
                                    nullptr, false, middle.ease);
        });
    });
    // The middle camera move runs on its own timer beside the drive, and neither waits for the
    // other. Without a car the family counts as arrived at once.
    if (!carCustomAction) {
        CarArrived();
        return;
    }
    // The direction is set before Initialize, which starts the drive.
    carCustomAction->SetCarComing(true);
    carCustomAction->Initialize({}, [this] { CarArrived(); });
}

void NewHouseCustomAction::CarArrived() {
    const CameraFollowSettings finish = finishPointCameraFollowSettings;
    // The glide takes its point and time from the finish settings and only its ease from the zoom
    // settings.
    const platform::Ease zoomEase = finishZoomPointCameraFollowSettings.ease;
    After(finish.delay, [this, finish, zoomEase] {
        Fade(finish.fadeInDuration, finish.fadeOutDuration, [this, finish, zoomEase] {
            // Done at the darkest moment of the fade, so the objects aren't seen popping in.
            for (platform::GameObject* object : objectsToShow)
                if (object) object->SetActive(true);
            ui::FollowCameraHandler* glide = Follow();
            // GetOut is normally called by the glide's callback; with no glide it has to be called
            // here, or the scene would stop.
            if (!glide || !finish.point) {
                GetOut();
                return;
            }
            glide->FollowTarget(
                finish.point->position(), finish.point->forward(), finish.duration, [this] { GetOut(); },
                true, zoomEase);
        });
    });
}

void NewHouseCustomAction::GetOut() {
    std::vector<people::Pet*> pets = Pets();
    for (std::size_t i = 0; i < pets.size(); ++i) {
        Transform* point = Nth(petsPoints, i);
        people::Pet* pet = pets[i];
        pet->gameObject().SetActive(true);
        pet->StopMovement();
        if (!point) continue;
        // The pet starts beside its point and moves onto it: with an offset of (0, 0, 2) and a
        // point at (5, 0, 1) it appears at (5, 0, 3).
        pet->transform().SetPositionAndRotation(point->position() + offsetStartPoint, point->rotation());
        pet->MoveToPoint(*point, nullptr);
    }
    // The step ends when everyone has played their animation, or after the popup's delay at the latest.
    auto done = std::make_shared<bool>(false);
    stepDone_ = done;
    // Both the last animation and the delay timer call this. exchange returns the old flag, so the
    // later caller does nothing and the popup is asked for once.
    auto finish = [this, done] {
        if (std::exchange(*done, true)) return;
        LeaveAndShowPopup();
    };
    std::vector<Person*> people = People();
    // Shared because the callbacks run after GetOut has returned. With three people walking it
    // falls from 3 to 0, and the last one to end calls finish.
    auto left = std::make_shared<int>(0);
    for (std::size_t i = 0; i < people.size(); ++i) {
        Person* person = people[i];
        Transform* point = Nth(peoplePoints, i);
        if (!person || !point) continue;
        ++*left;
        ShowModel(*person, true);
        auto* walk = person->GetPersonController<people::PersonMovementController>();
        if (!walk) continue;
        walk->Teleport(point->position() + offsetStartPoint, point->rotation());
        platform::WeakRef<Person> weak(person);
        walk->Move(false, point->position(), point->rotation(), [this, weak, left, finish] {
            // The person may be gone by the time the walk ends. The length then stays 0, and they
            // are still counted off so the others aren't held up.
            Person* arrived = weak.Get();
            auto* animation =
                arrived ? arrived->GetPersonController<people::PersonAnimationController>() : nullptr;
            float length = 0;
            if (animation && !peopleAnimations.empty()) {
                const people::PersonAnimationType type = peopleAnimations[static_cast<std::size_t>(
                    platform::Random::Range(0, static_cast<int>(peopleAnimations.size())))];
                animation->PlayAnimation(type, kBlend);
                const people::AnimationInfo* info = animation->GetAnimationInfo(type);
                length = info ? info->clip.length : 0;
            }
            After(length, [left, finish] {
                if (--*left == 0) finish();
            });
        });
    }
    // This also ends the step when nobody could walk, since the countdown then never reaches
    // finish.
    After(delayToShowNewHousePopup, finish);
}

void NewHouseCustomAction::LeaveAndShowPopup() {
    // Nothing waits for the car to leave, hence the null callback; the popup is requested right
    // away.
    if (carCustomAction) {
        carCustomAction->SetCarComing(false);
        carCustomAction->Initialize({}, nullptr);
    }
    auto opened = [this] {
        After(delayInMovingPetToNewHouse, [] {
            for (people::Pet* pet : Pets()) pet->SimulateHouseActions();
        });
    };
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::BasePopup* popup = popups ? popups->ShowPopup(kPopupName, opened) : nullptr;
    if (!popup) {
        opened();
        PopupClosed();
        return;
    }
    // The handler needs its own id to unsubscribe, but the id is known only once SubscribeOnClose
    // returns, so both share this holder.
    auto closeId = std::make_shared<ui::BaseView::EventId>(0);
    platform::WeakRef<ui::BasePopup> weakPopup(popup);
    *closeId = popup->SubscribeOnClose([this, weakPopup, closeId] {
        // Once: the popup may open again later for another reason.
        if (ui::BasePopup* closing = weakPopup.Get()) closing->UnsubscribeOnClose(*closeId);
        PopupClosed();
    });
}

void NewHouseCustomAction::PopupClosed() {
    for (platform::GameObject* object : objectsToShow) {
        if (!object) continue;
        platform::WeakRef<platform::GameObject> weak(object);
        const core::EffectType effect = objectHidingEffect;
        // The object is set as the tween's target so that KillAll in OnDestroy can find it. The
        // completion lambda holds a weak reference and a copied effect, not this.
        platform::TransformTweens::Scale(object->transform(), 0, kShrinkSeconds)
            ->SetEase(platform::Ease::InBack)
            .SetTarget(object)
            .OnComplete([weak, effect] {
                platform::GameObject* shrunk = weak.Get();
                if (!shrunk) return;
                shrunk->SetActive(false);
                if (core::EffectsManager* effects = core::EffectsManager::Instance();
                    effects && effect != core::EffectType::None)
                    effects->PlayEffect(effect, shrunk->transform().position(), nullptr, true, 1);
            });
    }
    // The pause of 0.75 outlasts the 0.2 shrink, so the objects are gone about half a second
    // before the camera is released and the scene completes.
    After(kEndPause, [this] {
        if (ui::FollowCameraHandler* follow = Follow()) follow->StopFollow();
        Complete();
    });
}

void NewHouseCustomAction::OnDestroy() {
    timers_.Dispose();
    // The shrink tweens aren't in timers_, so they are stopped separately, by target.
    for (platform::GameObject* object : objectsToShow)
        if (object) platform::TweenManager::KillAll(object);
}

}  // namespace hw::life
