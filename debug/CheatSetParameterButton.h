#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class Image;
class InputField;
class Text;
}  // namespace hw::platform

namespace hw::debug {

// One row of the parameter panel: a named value typed in and applied. The marker is green while the
// text equals the applied value and red once it is edited but not applied.
class CheatSetParameterButton final : public platform::Component {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // Authored.
    platform::InputField* inputField = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::Button* applyButton = nullptr;
    platform::Image* applyImage = nullptr;

    void InitializeInt(const std::string& parameterName, std::int32_t defaultValue,
                       std::function<void(std::int32_t)> callback);
    void InitializeFloat(const std::string& parameterName, float defaultValue,
                         std::function<void(float)> callback);
    void InitializeString(const std::string& parameterName, const std::string& defaultValue,
                          std::function<void(const std::string&)> callback);

    const Value& AppliedValue() const { return applied_; }

  protected:
    void OnDestroy() override;

  private:
    void Initialize(const std::string& parameterName, Value defaultValue,
                    std::function<void(const Value&)> apply);
    // The input read as the row's type; none when it does not parse.
    bool Parse(const std::string& text, Value& out) const;
    void Apply();
    void OnInputChanged(const std::string& text);
    void SetMarker(bool applied);

    Value applied_;
    std::function<void(const Value&)> apply_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
