/*
 * Slides two gender buttons in, takes one choice and closes after a short farewell animation. Show
 * resets both sides and starts the entrance, and a tap leads to Choose, which stops the entrance,
 * records the gender, animates the sides and schedules Hide. The entrance and the delayed hide are
 * tagged with the popup as tween target, which is how Choose can stop what is running. The buttons
 * accept taps from Show until the first choice.
 */
#include "hud/SelectGenderPopup.h"

#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "hud/PopupClickFeedback.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace hw::hud {

using platform::TransformTweens;
using platform::TweenManager;
using platform::Vector3;

namespace {

// Times are in seconds. The entrance waits 0.3 and then moves for 1.0; the hide delay of 0.5 must
// stay longer than the leave time of 0.3, or the popup would close before the sides have finished
// moving.
constexpr float kEnterDelay = 0.3f;
constexpr float kEnterDuration = 1.0f;
constexpr float kLeaveDuration = 0.3f;
constexpr float kHideDelay = 0.5f;

// A fade of the side's alpha; nothing once the side is gone.
platform::TweenPtr Fade(platform::CanvasGroup& side, float to, float duration) {
    platform::WeakRef<platform::CanvasGroup> ref(&side);
    auto tween = TweenManager::To<float>([ref] { return ref.Get() ? ref->alpha() : 0.0f; },
                                         [ref](float a) {
                                             if (platform::CanvasGroup* group = ref.Get()) group->SetAlpha(a);
                                         },
                                         to, duration);
    // The fade is tagged with the side, unlike the entrance sequence and the delayed hide, which
    // carry the popup as their target.
    tween->SetTarget(&side);
    return tween;
}

}  // namespace

void SelectGenderPopup::Construct(std::shared_ptr<core::SoundsManager> sounds,
                                  std::shared_ptr<core::HapticManager> haptics) {
    sounds_ = std::move(sounds);
    haptics_ = std::move(haptics);
}

void SelectGenderPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<SelectGenderPopup> self(this);
    if (genderMaleButton)
        genderMaleButton->onClick().AddListener([self] {
            if (SelectGenderPopup* popup = self.Get()) popup->Choose(people::GenderType::Male);
        });
    if (genderFemaleButton)
        genderFemaleButton->onClick().AddListener([self] {
            if (SelectGenderPopup* popup = self.Get()) popup->Choose(people::GenderType::Female);
        });
}

void SelectGenderPopup::Show(bool immediately, Callback callback) {
    BasePopup::Show(immediately, std::move(callback));
    // The base class has already shown the popup and taken the callback, so a missing button or
    // side costs the entrance, not the popup.
    if (!genderMaleButton || !genderFemaleButton || !maleRoot || !femaleRoot) return;
    // An earlier choice leaves the buttons off centre and one side transparent, so each Show puts
    // alphas and positions back to the start.
    maleRoot->SetAlpha(0);
    femaleRoot->SetAlpha(0);
    platform::Transform& male = genderMaleButton->transform();
    platform::Transform& female = genderFemaleButton->transform();
    male.SetLocalPosition({-500, 0, 0});
    female.SetLocalPosition({500, 0, 0});
    auto enter = TweenManager::CreateSequence();
    enter->SetTarget(this);
    enter->AppendInterval(kEnterDelay);
    auto maleMove = TransformTweens::LocalMove(male, Vector3::Zero(), kEnterDuration);
    maleMove->SetEase(showGenderEase);
    auto femaleMove = TransformTweens::LocalMove(female, Vector3::Zero(), kEnterDuration);
    femaleMove->SetEase(showGenderEase);
    enter->Append(maleMove);
    // The joined tweens run beside the male move, so both slides and both fades share the same
    // second after the delay.
    enter->Join(femaleMove);
    enter->Join(Fade(*maleRoot, 1, kEnterDuration));
    enter->Join(Fade(*femaleRoot, 1, kEnterDuration));
    // Taps are accepted while the sides are still sliding in; this also undoes the disabling done
    // by an earlier Choose.
    SetButtonsInteractable(true);
}

void SelectGenderPopup::Choose(people::GenderType gender) {
    PlayPopupClickFeedback(sounds_.get(), haptics_.get());
    selectedGenderType_ = gender;
    if (loopAnimation) loopAnimation->SetEnabled(false);
    // This has to come before the tweens below: a running entrance would pull the buttons and
    // alphas against them, and a later kill would also take the delayed hide, which has the same
    // target.
    TweenManager::KillAll(this);
    if (genderMaleButton && genderFemaleButton) {
        // Each button passes its resting place at 0: the male one came from -500 and ends at 175,
        // the female one came from 500 and ends at -175.
        TransformTweens::LocalMove(genderMaleButton->transform(), {175, 0, 0}, kLeaveDuration);
        TransformTweens::LocalMove(genderFemaleButton->transform(), {-175, 0, 0}, kLeaveDuration);
    }
    // The side not chosen fades out; the chosen male side is drawn over the female one.
    platform::CanvasGroup* other = gender == people::GenderType::Male ? femaleRoot : maleRoot;
    if (other) Fade(*other, 0, kLeaveDuration);
    if (gender == people::GenderType::Male && femaleRoot) femaleRoot->transform().SetAsFirstSibling();
    platform::WeakRef<SelectGenderPopup> self(this);
    TweenManager::DelayedCall(kHideDelay, [self] {
        if (SelectGenderPopup* popup = self.Get()) popup->Hide();
    })->SetTarget(this);
    // Blocks a second choice during the half second before the popup hides.
    SetButtonsInteractable(false);
}

void SelectGenderPopup::SetButtonsInteractable(bool interactable) {
    if (genderMaleButton) genderMaleButton->SetInteractable(interactable);
    if (genderFemaleButton) genderFemaleButton->SetInteractable(interactable);
}

}  // namespace hw::hud
