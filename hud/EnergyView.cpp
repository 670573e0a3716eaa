/*
 * Keeps a displayed energy value apart from the target value and moves the first towards the
 * second once per frame. SetEnergy either jumps to the target or starts a per-frame subscription,
 * which CountStep ends when both values match. Particle flights, change labels and sounds go
 * through CurrencyWidgetTools. UpdateTimer slides the countdown in and out through one tween,
 * which MoveTimer replaces each time.
 */
#include "hud/EnergyView.h"

#include "hud/CurrencyCounter.h"

#include <cstdlib>

#include "core/audio/SoundContainer.h"
#include "core/time/ITimerFormatter.h"
#include "hud/CurrencyWidgetTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/UIParticleEvaporate.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::hud {

using platform::TweenManager;

namespace {}  // namespace

// Both numbers are stored before anything is drawn, as Redraw and CountStep read the fields. An
// immediate call also ends a running count, which would otherwise go on stepping.
void EnergyView::SetEnergy(std::int32_t energy, std::int32_t maxEnergy, bool immediately) {
    targetEnergy_ = energy;
    maxEnergy_ = maxEnergy;
    if (energyLabel) CurrencyWidgetTools::PunchLabel(*energyLabel);
    if (immediately) {
        StopCounting();
        currentEnergy_ = targetEnergy_;
        Redraw();
        return;
    }
    StartCounting();
}

// Drops the earlier subscription first, so a new target during a count does not make two steps run
// per frame.
void EnergyView::StartCounting() {
    StopCounting();
    counting_ = platform::Observables::EveryUpdate().Subscribe([this] { CountStep(); });
}

void EnergyView::StopCounting() {
    counting_.Dispose();
}

void EnergyView::CountStep() {
    // Widened to 64 bits before subtracting: a target of 2147483647 with -1 shown differs by
    // 2147483648, which a 32-bit integer cannot hold.
    const std::int64_t difference = static_cast<std::int64_t>(targetEnergy_) - currentEnergy_;
    if (difference != 0) {
        const std::int64_t step = CurrencyCounter::BandedStep(std::llabs(difference));
        // The step is a positive size and takes its sign from the difference: going from 30 to 20,
        // the difference is -10 and the step for 10 is subtracted.
        currentEnergy_ += static_cast<std::int32_t>(difference > 0 ? step : -step);
        Redraw();
    }
    if (currentEnergy_ == targetEnergy_) StopCounting();
}

void EnergyView::Redraw() {
    if (energyLabel == nullptr) return;
    if (currentEnergy_ < 0) {
        energyLabel->SetColor(notEnoughEnergyColor);
        // The value is formatted without its sign and the minus put in front of the whole text: -3
        // of 20 gives "-3 / 20" in the default format. Widening comes before the negation because
        // the lowest 32-bit value has no positive counterpart.
        energyLabel->SetText(
            "-" + platform::Format(energyFormat, -static_cast<std::int64_t>(currentEnergy_), maxEnergy_));
    } else {
        energyLabel->SetColor(defaultEnergyColor);
        energyLabel->SetText(platform::Format(energyFormat, currentEnergy_, maxEnergy_));
    }
}

void EnergyView::DoChangeEnergy(std::int32_t addEnergy, Action action) {
    CurrencyWidgetTools::PlayChangeLabel(addEnergyLabel, addEnergyRectTransform, addEnergy, addEnergyColor,
                                         subEnergyColor, std::move(action));
}

void EnergyView::DoFlyEnergy(platform::Vector3 pos, std::int32_t addEnergy, bool isScenePos, Action callback,
                             platform::Transform* target) {
    const auto& sounds = core::SoundContainer::Instance();
    CurrencyWidgetTools::FlyRequest request{energyToTarget, &remapVisualEnergy, target ? target : energyIcon,
                                            &sounds.AddEnergy, &sounds.SpawnEnergy};
    const platform::Vector3 canvasPos =
        CurrencyWidgetTools::ToCanvasPosition(pos, isScenePos, parentRectTransform);
    // No callback is given for the first arrival; the caller's callback waits for the last one.
    CurrencyWidgetTools::Fly(request, canvasPos, addEnergy, nullptr, std::move(callback));
    CurrencyWidgetTools::PlaySound(sounds.SpawnEnergy);
}

void EnergyView::DoEvaporateEnergy(platform::Vector3 pos, bool isScenePos) {
    const platform::Vector3 canvasPos =
        CurrencyWidgetTools::ToCanvasPosition(pos, isScenePos, parentRectTransform);
    if (energyEvaporate) energyEvaporate->Spawn(canvasPos);
    CurrencyWidgetTools::PlaySound(core::SoundContainer::Instance().SpawnMoney);
}

// The slide in starts only on the change from hidden to shown, so the regular updates of a running
// timer change the text without restarting the move. The text is refreshed on expired updates too.
void EnergyView::UpdateTimer(platform::TimeSpan remainingTime, bool isExpired, bool immediately) {
    if (isExpired) {
        timerShown_ = false;
        MoveTimer(hiddenTimerPosition, hideTimerDuration, hideEase, true, immediately);
    } else if (!timerShown_) {
        timerShown_ = true;
        // Activated before the slide, because the end of an earlier hide leaves the object
        // inactive.
        if (timerTransform) timerTransform->gameObject().SetActive(true);
        MoveTimer(timerShownPosition, showTimerDuration, showEase, false, immediately);
    }
    if (timerText && timerFormatter) timerText->SetText(timerFormatter->Format(remainingTime));
}

void EnergyView::MoveTimer(platform::Vector3 to, float duration, platform::Ease ease, bool deactivateAtEnd,
                           bool immediately) {
    // The previous move has to go first, or a show that follows a hide would compete with it for
    // the same transform.
    if (timerTween_ && timerTween_->IsActive()) timerTween_->Kill();
    timerTween_.reset();
    if (timerTransform == nullptr) return;
    auto tween = platform::TransformTweens::LocalMove(*timerTransform, to, duration);
    tween->SetEase(ease);
    if (deactivateAtEnd) {
        platform::WeakRef<platform::Transform> ref(timerTransform);
        tween->OnComplete([ref] {
            if (platform::Transform* t = ref.Get()) t->gameObject().SetActive(false);
        });
    }
    timerTween_ = tween;
    // Completing comes last, once the ease, the end callback and the stored tween are in place, so
    // an immediate call takes the same path as an animated one.
    if (immediately) tween->Complete();
}

void EnergyView::ChangeOpenShopActivity(bool isActive) {
    if (openShopImage) openShopImage->SetActive(isActive);
}

void EnergyView::OnDestroy() {
    // The per-frame callback holds a plain pointer to this view, so it must end before the view
    // does.
    StopCounting();
    if (energyLabel) TweenManager::KillAll(&energyLabel->transform());
    if (addEnergyLabel) TweenManager::KillAll(&addEnergyLabel->transform());
    if (timerTween_ && timerTween_->IsActive()) timerTween_->Kill();
}

}  // namespace hw::hud
