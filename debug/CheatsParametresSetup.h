#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::debug {

class CheatSetParameterButton;

// The panel of tunable parameters: empty until some component adds a row for a value it wants tuned.
class CheatsParametresSetup final : public platform::Component {
  public:
    static CheatsParametresSetup* Instance() { return instance_; }

    // Authored: makes one row under the given parent.
    std::function<CheatSetParameterButton*(platform::Transform& parent)> setParameterButtonTemplate;
    platform::GameObject* visualRoot = nullptr;
    platform::Transform* spawnRoot = nullptr;
    platform::Button* closeButton = nullptr;

    void Activate();
    CheatSetParameterButton* AddIntView(const std::string& viewName, std::int32_t defaultValue,
                                        std::function<void(std::int32_t)> callback);
    CheatSetParameterButton* AddFloatView(const std::string& viewName, float defaultValue,
                                          std::function<void(float)> callback);
    CheatSetParameterButton* AddStringView(const std::string& viewName, const std::string& defaultValue,
                                           std::function<void(const std::string&)> callback);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    CheatSetParameterButton* Spawn();

    static inline CheatsParametresSetup* instance_ = nullptr;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
