/*
 * Brings a person onto a given point before and after a furniture action, moves a chair or door
 * along with it, and hands control back through a callback. Teleporting finishes within the call.
 * The animated variant plays a clip and runs a per-frame glide beside it, and the clip's end, not
 * the glide's, triggers the callback. The chair variant wraps that in a slide before sitting and
 * after standing, while the fridge variant only turns its door. Deferred work reaches people and
 * points through weak references, because these can be destroyed while a clip or tween runs.
 */
#include "people/person/BasePreparePersonToAction.h"

#include <memory>
#include <string>
#include <utility>

#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"

namespace hw::people {

using platform::Transform;

namespace {

void Place(Person* person, const platform::Transform* point) {
    if (person) person->PlaceOn(point);
}

constexpr float kFade = 0.25f;

// Without a running frame loop the time stays 0, so a glide sees no time pass.
double Now() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->Time() : 0;
}

}  // namespace

// Synchronous: the callback has already run when this returns, also for a null person, who is
// simply not placed.
void TeleportPreparePersonToAction::PrepareToAction(Person* person, Transform* assignPoint,
                                                    std::function<void()> callback) {
    Place(person, assignPoint);
    if (callback) callback();
}

void TeleportPreparePersonToAction::PrepareAfterAction(Person* person, Transform* assignPoint,
                                                       std::function<void()> callback) {
    Place(person, assignPoint);
    if (callback) callback();
}

// --- Animation ------------------------------------------------------------------------------------------

void AnimationPreparePersonToAction::PrepareToAction(Person* person, Transform* assignPoint,
                                                     std::function<void()> callback) {
    // Whatever is missing, the action goes on: it must never hang on its set-up.
    if (!assignPoint) {
        platform::Log::Error("No assign point for " + name());
        if (callback) callback();
        return;
    }
    if (!person) {
        platform::Log::Error("No person for " + name());
        if (callback) callback();
        return;
    }
    auto* animation = person->GetPersonController<PersonAnimationController>();
    if (!animation) {
        platform::Log::Error("No animation controller for " + person->name() + " for action " + name());
        if (callback) callback();
        return;
    }
    // The callback is moved away here, so from now on only the clip's end may call it.
    const auto finished =
        PlayThenCall(*animation, beforeAnimationType, *person, *assignPoint, std::move(callback));
    // Glide comes after the clip has started because it follows the player's current state. If the
    // clip has already called back, the person is on the point and the callback may have moved on,
    // so a glide now would disturb what came next.
    if (!*finished) Glide(*person, *assignPoint, true);
}

void AnimationPreparePersonToAction::PrepareAfterAction(Person* person, Transform* assignPoint,
                                                        std::function<void()> callback) {
    auto* animation = person ? person->GetPersonController<PersonAnimationController>() : nullptr;
    if (!animation || !assignPoint) {
        Place(person, assignPoint);
        if (callback) callback();
        return;
    }
    // The step can be destroyed while the stand-up clip plays; the callback must still run then,
    // only without a glide to stop.
    platform::WeakRef<AnimationPreparePersonToAction> self(this);
    const auto finished = PlayThenCall(*animation, afterAnimationType, *person, *assignPoint,
                                       [self, callback = std::move(callback)] {
                                           // The glide ends with the clip, before the next animation could
                                           // fade this one out.
                                           if (auto* step = self.Get()) step->disposable_.Dispose();
                                           if (callback) callback();
                                       });
    // Standing up aligns the root with the point, even when sitting down aligned a bone.
    if (!*finished) Glide(*person, *assignPoint, false);
}

std::shared_ptr<bool> AnimationPreparePersonToAction::PlayThenCall(PersonAnimationController& animation,
                                                                   PersonAnimationType type, Person& person,
                                                                   Transform& point,
                                                                   std::function<void()> callback) {
    // A clip the age group lacks calls back at once: then nothing would move the person, so it is put on the
    // point before the callback goes on.
    auto finished = std::make_shared<bool>(false);
    // True only while PlayAnimation is on the stack, which tells an immediate call from a later
    // one. With a missing clip the lambda runs inside PlayAnimation, sees true and places the
    // person. With a real clip it runs after the flag has dropped, and the glide has done the
    // moving. Both flags are shared pointers because the lambda outlives this function.
    auto playing = std::make_shared<bool>(true);
    platform::WeakRef<Person> who(&person);
    platform::WeakRef<Transform> target(&point);
    animation.PlayAnimation(type, kFade, [finished, playing, who, target, callback = std::move(callback)] {
        *finished = true;
        if (*playing)
            if (Person* p = who.Get()) p->PlaceOn(target.Get());
        if (callback) callback();
    });
    *playing = false;
    return finished;
}

void AnimationPreparePersonToAction::Glide(Person& person, Transform& point, bool useBone) {
    // One glide at a time: an earlier one still running would pull the person towards its own
    // point each frame.
    disposable_.Dispose();
    auto* animation = person.GetPersonController<PersonAnimationController>();
    platform::ClipPlayer* player = animation ? animation->animationPlayer : nullptr;
    platform::ClipState* state = player ? player->CurrentState() : nullptr;
    const double start = Now();
    // The start pose is taken once, so t is the progress of the whole move and not a step from the
    // last frame.
    const platform::Vector3 startPosition = person.transform().position();
    const platform::Quaternion startRotation = person.transform().rotation();
    platform::WeakRef<Person> who(&person);
    platform::WeakRef<Transform> target(&point);
    platform::WeakRef<platform::ClipPlayer> clips(player);
    // The lambda uses this directly, which holds because the subscription belongs to disposable_,
    // and both Dispose and OnDestroy end it.
    disposable_ = platform::Observables::EveryUpdate().Subscribe([=, this](std::int64_t) {
        Person* p = who.Get();
        Transform* to = target.Get();
        if (!p || !to) {
            disposable_.Dispose();
            return;
        }
        // Falls back to the root when there is no model controller or the model lacks the bone.
        Transform* reference = &p->transform();
        if (useBone && hasAssignBodyBone)
            if (auto* model = p->GetPersonController<PersonModelController>())
                if (Transform* bone = model->GetBoneTransform(assignBodyBone)) reference = bone;
        const auto put = [&](float t) {
            // Shifts the root by the distance the reference is still off. With the root at height
            // 0, the hips at 1 and the point at 0.5, the goal is 0.5 - 1 + 0 = -0.5, which brings
            // the hips to 0.5. It is worked out anew each frame because the clip moves the bone
            // against the root.
            const platform::Vector3 goal = to->position() - reference->position() + p->transform().position();
            p->transform().SetPosition(platform::Vector3::Lerp(startPosition, goal, t));
            p->transform().SetRotation(platform::Quaternion::Slerp(startRotation, to->rotation(), t));
        };
        platform::ClipPlayer* playing = clips.Get();
        // Ends the glide on its goal when there is no clip to follow, another clip took over or
        // this one stopped. The comparison with the current state must precede IsPlaying, so that
        // state is read only while the player still holds it.
        if (!state || !playing || playing->CurrentState() != state || !state->IsPlaying()) {
            put(1);
            disposable_.Dispose();
            return;
        }
        const float length = state->Length();
        // A clip of length 2 that has run for 0.5 gives t = 0.25. A zero length would divide by
        // zero, so it goes straight to the goal.
        put(length > 0 ? static_cast<float>((Now() - start) / length) : 1.0f);
    });
}

// --- Chair ----------------------------------------------------------------------------------------------

void ChairPreparePersonToAction::PrepareToAction(Person* person, Transform* assignPoint,
                                                 std::function<void()> callback) {
    if (!targetObject) {
        AnimationPreparePersonToAction::PrepareToAction(person, assignPoint, std::move(callback));
        platform::Log::Error("No target for chair");
        return;
    }
    // Both slides carry this step as their target, which lets KillAll(this) stop an earlier one
    // before a new one moves the same chair.
    platform::TweenManager::KillAll(this);
    platform::WeakRef<ChairPreparePersonToAction> self(this);
    platform::WeakRef<Person> who(person);
    platform::WeakRef<Transform> point(assignPoint);
    platform::TransformTweens::LocalMove(*targetObject, startPosition, durationOfState)
        ->SetTarget(this)
        .OnComplete([self, who, point, callback = std::move(callback)] {
            // The qualified call goes to the base version. A plain call would land in this
            // override again and slide the chair without end.
            if (auto* step = self.Get())
                step->AnimationPreparePersonToAction::PrepareToAction(who.Get(), point.Get(), callback);
        });
}

// Runs in the reverse order of PrepareToAction: the person stands up first, then the chair slides
// in, and the callback waits for the slide.
void ChairPreparePersonToAction::PrepareAfterAction(Person* person, Transform* assignPoint,
                                                    std::function<void()> callback) {
    platform::TweenManager::KillAll(this);
    platform::WeakRef<ChairPreparePersonToAction> self(this);
    AnimationPreparePersonToAction::PrepareAfterAction(
        person, assignPoint, [self, callback = std::move(callback)] {
            ChairPreparePersonToAction* step = self.Get();
            // With the step or its chair gone there is nothing left to slide, so the callback runs
            // at once.
            if (!step || !step->targetObject) {
                if (callback) callback();
                platform::Log::Error("No target");
                return;
            }
            platform::TransformTweens::LocalMove(*step->targetObject, step->endPosition,
                                                 step->durationOfState)
                ->SetTarget(step)
                .OnComplete(callback);
        });
}

// Cuts the step short with the chair back at the table. The tween is killed first, or it would go
// on moving the chair away from endPosition.
void ChairPreparePersonToAction::Dispose() {
    platform::TweenManager::KillAll(this);
    if (targetObject) targetObject->SetLocalPosition(endPosition);
    AnimationPreparePersonToAction::Dispose();
}

// Takes over only the moving part; positions and duration stay this step's own. A null or
// differently typed step fails the cast and changes nothing.
bool ChairPreparePersonToAction::TryCopyFrom(BasePreparePersonToAction* other) {
    auto* chair = dynamic_cast<ChairPreparePersonToAction*>(other);
    if (!chair) return false;
    targetObject = chair->targetObject;
    return true;
}

// --- Fridge ---------------------------------------------------------------------------------------------

void FridgePreparePersonToAction::Turn(platform::Vector3 euler, std::function<void()> callback) {
    // Stops a turn still under way, so that opening and closing never work on the door together.
    platform::TweenManager::KillAll(this);
    if (!targetObject) {
        if (callback) callback();
        return;
    }
    platform::TransformTweens::LocalRotate(*targetObject, euler, durationOfState)
        ->SetTarget(this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

// The person and the point are ignored: this step moves the door alone, and the person stays where
// the walk ended.
void FridgePreparePersonToAction::PrepareToAction(Person*, Transform*, std::function<void()> callback) {
    Turn(startRotation, std::move(callback));
}

void FridgePreparePersonToAction::PrepareAfterAction(Person*, Transform*, std::function<void()> callback) {
    Turn(endRotation, std::move(callback));
}

// Leaves the door closed at once, whatever angle an interrupted turn had reached.
void FridgePreparePersonToAction::Dispose() {
    platform::TweenManager::KillAll(this);
    if (targetObject) targetObject->SetLocalRotation(platform::Quaternion::Euler(endRotation));
}

bool FridgePreparePersonToAction::TryCopyFrom(BasePreparePersonToAction* other) {
    auto* fridge = dynamic_cast<FridgePreparePersonToAction*>(other);
    if (!fridge) return false;
    targetObject = fridge->targetObject;
    return true;
}

}  // namespace hw::people
