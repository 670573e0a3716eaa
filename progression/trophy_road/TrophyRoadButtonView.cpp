/*
 * Draws the player's place on the trophy road on one HUD button: a fill between two score points,
 * a badge for waiting rewards and particles for earned score. Each progress update is one tween
 * sequence targeted at the view, so the next update or the view's destruction kills the running
 * one. The final fill is stored as well, and showing the view sets the slider straight to it. The
 * authored parts used here are null-checked, so a button lacking some still shows the rest.
 */
#include "progression/trophy_road/TrophyRoadButtonView.h"

#include <algorithm>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/notifications/NotificationManager.h"
#include "ui/camera/CameraController.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::progression {

namespace {

using platform::TweenManager;

void PlaySound(const core::SoundData& sound) {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace

// A changed minScore means a point was reached: the bar fills to 1 in 0.5 s, the reward clip and
// the callback run, and after a 1.5 s pause the bar moves to its new value. Within one segment it
// moves there directly, and the callback runs on completion.
void TrophyRoadButtonView::UpdateProgress(std::int32_t minScore, std::int32_t maxScore,
                                          std::int32_t currentScore, std::function<void()> callback) {
    // The first update after the HUD is built shows its segment without the reached-point fill.
    const bool sameSegment = minScore == lastMinScore_ || !isInitialized_;
    // Stored only after the comparison above, which needs the previous segment's start.
    lastMinScore_ = minScore;
    TweenManager::KillAll(this);
    auto sequence = TweenManager::CreateSequence();
    sequence->SetTarget(this);
    platform::Slider* slider = progressSlider;
    // Without a slider these tweens still run, so the sequence keeps its timing and its callback.
    auto sliderTo = [slider](float end, float duration) {
        return TweenManager::To<float>([slider] { return slider ? slider->value() : 0.0f; },
                                       [slider](float v) {
                                           if (slider) slider->SetValue(v);
                                       },
                                       end, duration);
    };
    if (sameSegment) {
        sequence->OnComplete([callback] {
            if (callback) callback();
        });
    } else {
        sequence->Append(sliderTo(1, 0.5f));
        platform::ClipPlayer* animation = hasRewardAnimation;
        const platform::AnimationClip clip = hasRewardClip;
        sequence->AppendCallback([callback, animation, clip] {
            if (animation) animation->Play(clip);
            if (callback) callback();
        });
        sequence->AppendInterval(1.5f);
    }
    if (progressLabel) progressLabel->SetText(platform::Format("{0}/{1}", currentScore, maxScore));
    // The cast comes before the subtraction, so far-apart scores cannot overflow an int32. Scores
    // of 100, 300 and 150 (min, max, current) give 50 / 200 = 0.25; an empty span counts as full
    // instead of dividing by zero.
    const double span = static_cast<double>(maxScore) - minScore;
    const float value =
        span == 0 ? 1.0f
                  : std::clamp(static_cast<float>((currentScore - static_cast<double>(minScore)) / span),
                               0.0f, 1.0f);
    sliderValue_ = value;
    sequence->Append(sliderTo(value, 0.5f));
    isInitialized_ = true;
}

void TrophyRoadButtonView::AddScoreVisual(platform::Vector3 pos, std::int32_t addScore, bool isScene,
                                          std::function<void()> callback) {
    const int count = core::RemapValue::Remap(remapVisualScores, addScore);
    // A scene position is in world space and is converted to the screen; without a scene camera it
    // is passed on as it came.
    if (isScene && trophyRoadCollect)
        if (ui::CameraController* camera = ui::CameraController::Instance(); camera && camera->SceneCamera())
            pos = trophyRoadCollect->WorldToScreenPosition(*camera->SceneCamera(), pos);
    PlaySound(core::SoundContainer::Instance().SpawnTrophyRoadScore);
    // With no fly-in to carry the callback, it has to run here at once.
    if (trophyRoadCollect == nullptr) {
        if (callback) callback();
        return;
    }
    if (baseParticleEffect) baseParticleEffect->SetActive(true);
    platform::ParticleSystem* burst =
        baseParticleEffect ? baseParticleEffect->GetComponentInChildren<platform::ParticleSystem>(true)
                           : nullptr;
    trophyRoadCollect->Spawn(pos, count, std::move(callback), [burst] {
        PlaySound(core::SoundContainer::Instance().AddTrophyRoadScore);
        if (burst) burst->Emit(5);
    });
}

void TrophyRoadButtonView::SetNotificationActivity(std::int32_t count) {
    if (notificationCounter) notificationCounter->SetNotificationCount(count);
    // The two looks exclude each other: a count of 0 or less shows the base one, 1 or more the
    // reward one.
    if (baseView) baseView->SetActive(count <= 0);
    if (hasRewardView) hasRewardView->SetActive(count > 0);
    // The reminder moves to an hour after the latest call while rewards wait.
    services::Notifications::UnregisterPendingNotification(services::NotificationId::TrophyRoad_ClaimReward);
    if (count > 0)
        services::Notifications::RegisterPendingNotification(
            services::NotificationId::TrophyRoad_ClaimReward,
            core::TimeProviderRegistry::Provider()->UtcNow() + platform::TimeSpan::FromHours(1));
}

void TrophyRoadButtonView::Show(bool immediately, Callback callback) {
    if (progressSlider) progressSlider->SetValue(sliderValue_);
    if (newRewardParticles) newRewardParticles->SetActive(false);
    if (Button) Button->SetInteractable(true);
    BaseView::Show(immediately, std::move(callback));
}

void TrophyRoadButtonView::Hide(bool immediately, Callback callback) {
    // Presses are refused before the base view starts to hide.
    if (Button) Button->SetInteractable(false);
    BaseView::Hide(immediately, std::move(callback));
}

void TrophyRoadButtonView::OnDestroy() {
    // The sequence holds raw pointers to the slider and the clip player, so it must not outlive
    // the view.
    TweenManager::KillAll(this);
}

}  // namespace hw::progression
