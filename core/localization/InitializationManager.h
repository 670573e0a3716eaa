#pragma once

#include "platform/engine/Component.h"

namespace hw::core {

// Records the selected language under "selected-locale" when its scene starts. It also keeps the
// language chosen during a session for the next one, which the package itself does not store here.
class InitializationManager : public platform::Component {
  public:
    static constexpr const char* kSelectedLocaleKey = "selected-locale";

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace hw::core
