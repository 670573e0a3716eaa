#pragma once

#include <functional>

#include "core/audio/SoundsManager.h"
#include "people/person/AnimationInfo.h"
#include "people/person/BasePersonController.h"
#include "people/types/GenderType.h"

namespace hw::platform {
class Animator;
class ClipPlayer;
class ClipState;
}  // namespace hw::platform

namespace hw::people {

class PersonEffectController;
class PersonModelController;
struct PersonAgeInfo;

// Plays the age group's animations by type, with their hand objects, effect and gendered sound, and
// returns to idle after a one-shot animation that has a callback.
class PersonAnimationController : public BasePersonController {
  public:
    static constexpr float kIdleFade = 0.25f;

    // Authored: the person's clip player.
    platform::ClipPlayer* animationPlayer = nullptr;

    void Initialize(Person& person, int id) override;
    void SetupGender();
    void SetAgeInfo(const PersonAgeInfo* ageInfo) { ageInfo_ = ageInfo; }
    void SetAnimator(platform::Animator* animator);
    const AnimationInfo* GetAnimationInfo(PersonAnimationType type) const;

    platform::ClipState* PlayAnimation(PersonAnimationType type, float fadeDuration,
                                       std::function<void()> callback = nullptr);
    // nullptr (after calling the callback) for a missing entry.
    platform::ClipState* PlayAnimation(const AnimationInfo* animationInfo, float fadeDuration,
                                       std::function<void()> callback, bool ignoreResetToIdle);
    bool IsPlayingClip(const platform::AnimationClip& clip) const;
    void Dispose() { PlayAnimation(PersonAnimationType::Idle, kIdleFade); }

    GenderType Gender() const { return genderType_; }
    const PersonAgeInfo* AgeInfo() const { return ageInfo_; }
    const core::SoundsManager::SourceRef& AudioSource() const { return audioSource_; }

  private:
    PersonModelController* modelController_ = nullptr;
    PersonEffectController* effectController_ = nullptr;
    const PersonAgeInfo* ageInfo_ = nullptr;
    core::SoundsManager::SourceRef audioSource_;
    GenderType genderType_ = GenderType::Male;
    int personId_ = -1;
};

}  // namespace hw::people
