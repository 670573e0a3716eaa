#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hw::core {

// Targets for animation events on the animated object.
class AnimationEvents : public platform::Component {
  public:
    void Hide() { gameObject().SetActive(false); }
};

}  // namespace hw::core
