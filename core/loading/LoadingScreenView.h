#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/loading/ILoadingProgressView.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Button;
class GameObject;
class Slider;
class Text;
class Tween;
}  // namespace hw::platform

namespace hw::core {

// The loading scene's progress bar: a 0..1 slider, a percentage label and the version label.
class LoadingScreenView : public hw::platform::Component, public ILoadingProgressView {
  public:
    hw::platform::Slider* loadingSlider = nullptr;
    hw::platform::Text* loadingLabel = nullptr;
    hw::platform::Text* versionLabel = nullptr;
    // Shown when a loading run fails, with a button that starts the loading again.
    hw::platform::GameObject* failurePanel = nullptr;
    hw::platform::Button* retryButton = nullptr;

    void Initialize(const std::string& version);
    // Moves the bar linearly from where it stands; completes when the move ends or is cut short.
    hw::platform::Task<> AnimateProgressAsync(float targetValue, float duration) override;
    void UpdateLabel(float value);
    void SetProgressImmediate(float value);
    void ShowFailure(std::function<void()> retry);

  protected:
    void OnDestroy() override;

  private:
    void KillTween();
    std::shared_ptr<hw::platform::Tween> sliderTween_;
};

}  // namespace hw::core
