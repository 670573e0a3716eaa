/*
 * Declares a view whose scene references and tuning values are public fields, and whose counting
 * and timer state is private. Callers pass in energy values and timer updates; the view does not
 * fetch them itself. Each scene pointer may stay null, in which case the part of the display that
 * needs it is skipped.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/RemapValue.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reactive.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
class Tween;
}  // namespace hw::platform
namespace hw::core {
class ITimerFormatter;
}

namespace hw::ui {
class UIParticlesToTarget;
class UIParticleEvaporate;
}  // namespace hw::ui

namespace hw::hud {

// The HUD energy counter ("current / maximum"): counts towards each new value, flies particles in for a
// gain, evaporates one for a loss and slides the refill countdown in while energy recharges.
class EnergyView : public ui::BaseView {
  public:
    using Action = std::function<void()>;

    // Authored.
    platform::Text* energyLabel = nullptr;
    // Where flying particles land when DoFlyEnergy gets no target of its own.
    platform::Transform* energyIcon = nullptr;
    // {0} takes the energy shown and {1} the maximum; a minus for negative energy is added outside
    // the format.
    std::string energyFormat = "{0} / {1}";
    platform::RectTransform* parentRectTransform = nullptr;
    ui::UIParticlesToTarget* energyToTarget = nullptr;
    ui::UIParticleEvaporate* energyEvaporate = nullptr;
    // Handed to the flight by address, to turn an energy amount into a number of particles.
    std::vector<core::RemapValue> remapVisualEnergy;
    platform::Button* goToShopSectionButton = nullptr;
    platform::GameObject* openShopImage = nullptr;
    platform::Color defaultEnergyColor = platform::Color::White();
    // Used for the label while the shown energy is below zero; zero itself keeps the default
    // colour.
    platform::Color notEnoughEnergyColor{1, 0.3f, 0.3f, 1};
    platform::Color addEnergyColor{0.3f, 1, 0.3f, 1};
    platform::Color subEnergyColor{1, 0.3f, 0.3f, 1};
    platform::Text* addEnergyLabel = nullptr;
    platform::RectTransform* addEnergyRectTransform = nullptr;
    platform::Text* timerText = nullptr;
    const core::ITimerFormatter* timerFormatter = nullptr;
    platform::Transform* timerTransform = nullptr;
    // Both timer positions are local to the timer's parent, as the slide is a local move.
    platform::Vector3 hiddenTimerPosition;
    platform::Vector3 timerShownPosition;
    float hideTimerDuration = 0.2f;
    float showTimerDuration = 0.2f;
    platform::Ease hideEase = platform::Ease::OutCubic;
    platform::Ease showEase = platform::Ease::OutCubic;

    // The number on display, which lags behind TargetEnergy while a count runs.
    std::int32_t CurrentEnergy() const { return currentEnergy_; }
    std::int32_t TargetEnergy() const { return targetEnergy_; }
    // The subscription doubles as the flag: it is live from the start of a count until the target
    // is reached or the count is stopped.
    bool IsCounting() const { return !counting_.IsDisposed(); }
    bool IsTimerShown() const { return timerShown_; }

    void SetEnergy(std::int32_t energy, std::int32_t maxEnergy, bool immediately);
    void DoChangeEnergy(std::int32_t addEnergy, Action action = nullptr);
    // `callback` runs when the last particle arrives.
    void DoFlyEnergy(platform::Vector3 pos, std::int32_t addEnergy, bool isScenePos,
                     Action callback = nullptr, platform::Transform* target = nullptr);
    void DoEvaporateEnergy(platform::Vector3 pos, bool isScenePos);
    void UpdateTimer(platform::TimeSpan remainingTime, bool isExpired, bool immediately);
    void ChangeOpenShopActivity(bool isActive);

  protected:
    void OnDestroy() override;

  private:
    void StartCounting();
    void StopCounting();
    void CountStep();
    void Redraw();
    void MoveTimer(platform::Vector3 to, float duration, platform::Ease ease, bool deactivateAtEnd,
                   bool immediately);

    std::int32_t currentEnergy_ = 0;
    std::int32_t targetEnergy_ = 0;
    std::int32_t maxEnergy_ = 0;
    platform::Subscription counting_;
    // The latest slide, kept so that the next one or OnDestroy can kill it.
    std::shared_ptr<platform::Tween> timerTween_;
    // Set as soon as a slide in starts and cleared as soon as a slide out starts, not when they
    // end.
    bool timerShown_ = false;
};

}  // namespace hw::hud
