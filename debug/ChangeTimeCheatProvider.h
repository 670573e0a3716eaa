#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace hw::platform
namespace hw::core {
class CheatTimeProvider;
}

namespace hw::debug {

// The clock section of the developer panel: moves the game clock ahead by days, hours and minutes, runs
// it faster or slower, or holds it. While the section exists the game's timers read the fake clock; when
// it goes, they read the real one again.
class ChangeTimeCheatProvider final : public platform::Component {
  public:
    // Authored.
    platform::Toggle* pauseTimeToggle = nullptr;
    platform::Slider* minutesSlider = nullptr;
    platform::Slider* hoursSlider = nullptr;
    platform::Slider* daysSlider = nullptr;
    platform::Slider* timeScaleSlider = nullptr;
    platform::Text* minutesValueText = nullptr;
    platform::Text* hoursValueText = nullptr;
    platform::Text* daysValueText = nullptr;
    platform::Text* timeScaleValueText = nullptr;
    platform::Button* resetTimeButton = nullptr;

    bool IsCheatActive() const { return isCheatActive_; }
    void InitializeState();
    void OnPauseToggleChanged(bool isPaused);
    void OnTimeScaleChanged(float timeScale);
    void OnOffsetChanged(float value);
    void OnResetTimeClicked() { InitializeState(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowValues();
    bool ProviderOn() const;

    std::shared_ptr<core::CheatTimeProvider> cheatTimeProvider_;
    bool isCheatActive_ = false;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
