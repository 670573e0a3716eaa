#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class InputField;
}

namespace hw::debug {

// One value of the camera tuner: the input shows the value and writes each edit that reads as a float
// straight into it; anything else puts the current value back.
class CameraSettingInput final : public platform::Component {
  public:
    // Authored.
    platform::InputField* inputField = nullptr;

    void Bind(std::function<float()> getter, std::function<void(float)> setter);
    void OnValueChanged(const std::string& value);

  protected:
    void OnDestroy() override;

  private:
    void ShowCurrent();

    std::function<float()> getter_;
    std::function<void(float)> setter_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
