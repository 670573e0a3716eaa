#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class GameObject;
}

namespace hw::core {

// Shows or hides an object some game time after this one is enabled.
class DelayedVisibility : public platform::Component {
  public:
    // Authored.
    platform::GameObject* target = nullptr;
    bool visibility = true;
    float delay = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override { wait_.Dispose(); }
    void OnDestroy() override { wait_.Dispose(); }

  private:
    platform::Disposable wait_;
};

}  // namespace hw::core
