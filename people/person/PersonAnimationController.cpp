/*
 * Plays a person's animation together with its hand objects, effect and sound. Initialize() caches
 * the sibling controllers and settles the gender, the aging controller supplies the age group, and
 * lookups by type go through that group. PlayAnimation() first clears the sound, hand objects and
 * effect of the previous animation, then starts the new ones, with the clip last.
 */
#include "people/person/PersonAnimationController.h"

#include "people/household/HousePeopleContainer.h"
#include "people/household/IPersonIdentityProvider.h"
#include "people/household/PersonAgeInfo.h"
#include "people/person/Person.h"
#include "people/person/PersonEffectController.h"
#include "people/person/PersonModelController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/runtime/Random.h"

namespace hw::people {

void PersonAnimationController::Initialize(Person& person, int id) {
    BasePersonController::Initialize(person, id);
    personId_ = id;
    modelController_ = person.GetPersonController<PersonModelController>();
    effectController_ = person.GetPersonController<PersonEffectController>();
    SetupGender();
}

void PersonAnimationController::SetupGender() {
    if (!person_) return;
    if (IPersonIdentityProvider* provider = person_->GetIdentityProvider()) {
        genderType_ = provider->GetGenderType(*person_);
        return;
    }
    int id = personId_;
    // A household id replaces the one given to Initialize(); -1 means the household has none for
    // this person. If no record is found, the gender stays as it was, which is Male at first.
    if (HousePeopleContainer* household = HousePeopleContainer::Instance()) {
        if (const int householdId = household->GetPersonId(*person_); householdId != -1) id = householdId;
    }
    AllPeopleDataContainer* people = AllPeopleDataContainer::Instance();
    if (!people || !people->HasPersonId(id)) return;
    auto container = people->GetPersonDataContainer(id);
    if (container && container->AllPersonData() && container->AllPersonData()->personMainData) {
        genderType_ = container->AllPersonData()->personMainData->genderType;
    }
}

void PersonAnimationController::SetAnimator(platform::Animator* animator) {
    if (animationPlayer) animationPlayer->SetAnimator(animator);
}

const AnimationInfo* PersonAnimationController::GetAnimationInfo(PersonAnimationType type) const {
    // Until SetAgeInfo() supplies a group no type has an entry, and PlayAnimation() then only
    // clears the old parts and calls back at once.
    return ageInfo_ ? ageInfo_->GetAnimationInfo(type) : nullptr;
}

platform::ClipState* PersonAnimationController::PlayAnimation(PersonAnimationType type, float fadeDuration,
                                                              std::function<void()> callback) {
    return PlayAnimation(GetAnimationInfo(type), fadeDuration, std::move(callback), false);
}

platform::ClipState* PersonAnimationController::PlayAnimation(const AnimationInfo* animationInfo,
                                                              float fadeDuration,
                                                              std::function<void()> callback,
                                                              bool ignoreResetToIdle) {
    // The clearing comes before the entry is checked, so a missing animation also ends the old
    // sound, hand objects and effect.
    core::SoundsManager* sounds = core::SoundsManager::Instance();
    if (sounds) sounds->StopSound(audioSource_, true);
    audioSource_ = {};
    if (modelController_) modelController_->RemoveHandObjects();
    if (effectController_) effectController_->RemoveEffect();

    if (!animationInfo) {
        if (callback) callback();
        return nullptr;
    }
    if (modelController_) modelController_->SetHandObjects(animationInfo->handObjectTypes);
    if (effectController_) effectController_->PlayEffect(animationInfo->personEffectType);

    // With a skip chance of 0.3, a draw of 0.5 plays the sound and a draw of 0.2 skips it; a draw
    // equal to the chance skips it too.
    if (platform::Random::Value() > animationInfo->chanceToSkipAudioClip) {
        // A woman's animation without a clip of its own falls back to the man's clip; if the
        // chosen clip is empty, no sound starts.
        const std::string& clip = genderType_ == GenderType::Female && !animationInfo->womanAudioClip.empty()
                                      ? animationInfo->womanAudioClip
                                      : animationInfo->manAudioClip;
        if (sounds && !clip.empty()) {
            audioSource_ = sounds->PlaySound(platform::AudioClips::Load(clip), animationInfo->volumeAudioClip,
                                             &gameObject(), true, true);
        }
    }

    if (!animationPlayer) {
        if (callback) callback();
        return nullptr;
    }
    platform::ClipState& state = animationPlayer->Play(animationInfo->clip, fadeDuration);
    state.SetSpeed(animationInfo->speed);
    // Drops any end event still on the state. Without a callback no new one is set, so nothing
    // here returns the person to idle.
    state.ClearEvents();
    if (callback) {
        platform::ClipState* statePtr = &state;
        // Idle starts before the callback runs, so an animation played by the callback is not
        // replaced by idle. The idle call passes no callback and therefore sets no end event of
        // its own. With ignoreResetToIdle only the hand objects are removed here; the effect and
        // sound are left to the next PlayAnimation().
        state.SetOnEnd([this, statePtr, callback = std::move(callback), ignoreResetToIdle] {
            statePtr->ClearEvents();
            if (modelController_) modelController_->RemoveHandObjects();
            if (!ignoreResetToIdle) PlayAnimation(PersonAnimationType::Idle, kIdleFade);
            callback();
        });
    }
    return &state;
}

bool PersonAnimationController::IsPlayingClip(const platform::AnimationClip& clip) const {
    return animationPlayer && animationPlayer->IsPlaying(clip);
}

}  // namespace hw::people
