#pragma once

#include <functional>
#include <vector>

#include "core/model/StatType.h"
#include "core/utils/RemapValue.h"
#include "platform/engine/Math.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::ui {
class UIParticlesToTarget;
}

namespace hw::hud {

// The HUD widget of the selected person: portrait, first name, age and happiness bar. Stat rewards fly
// into it; a tap opens the person choice. Its button takes taps only from the end of a show to the start
// of a hide.
class PersonDataButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Text* PersonNameLabel = nullptr;
    platform::Text* personAgeLabel = nullptr;
    platform::RawImage* RawImage = nullptr;
    platform::Button* Button = nullptr;
    // The happiness bar: its fill (0..1 of 100) and its percent label.
    platform::Image* happinessFill = nullptr;
    platform::Text* happinessLabel = nullptr;
    ui::UIParticlesToTarget* personStatsCollect = nullptr;
    std::vector<core::RemapValue> remapVisualStats;
    platform::RectTransform* TutorialLiveBalanceTooltipPoint1 = nullptr;
    platform::RectTransform* TutorialLiveBalanceFingerPoint = nullptr;

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    // The bar at the value, without a change animation.
    void SetHappiness(int happiness);
    // Flies the stat's icons from pos (a house point with isScene) into the button; callback when the last
    // one lands (at once without an emitter).
    void AddStatVisual(core::StatType statType, int addStats, platform::Vector3 pos, bool isScene,
                       std::function<void()> callback);
};

// Flies a stat's icons into the HUD's person button, shown for them over a hidden HUD and hidden again
// after; nothing without the button.
void FlyStatIntoPersonButton(core::StatType statType, int addStats, platform::Vector3 pos, bool isScene);

}  // namespace hw::hud
