#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {

class UIClickDetector;

// A full-screen backdrop behind a radial menu: a tap anywhere else on it reaches UiClickDetector, and
// the menu closes. Shown while such a menu is open.
class BackScreenClickDetector : public platform::Component {
  public:
    using Inject = platform::Deps<>;

    // Set when the container injects it; nothing before, and nothing once it is gone.
    static BackScreenClickDetector* Instance() { return instance_; }
    void Construct() { instance_ = this; }

    // Authored.
    UIClickDetector* UiClickDetector = nullptr;

    void Show();
    void Hide();

  protected:
    void OnDestroy() override;

  private:
    static inline BackScreenClickDetector* instance_ = nullptr;
};

}  // namespace hw::ui
