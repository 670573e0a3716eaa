#pragma once

#include "platform/engine/Component.h"

namespace hw::core {

// On the house's rain: the rain loop sounds while this object is on.
class RainMusicHandler : public platform::Component {
  public:
    RainMusicHandler() = default;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hw::core
