#pragma once

#include "platform/engine/Component.h"

namespace hw::core {

// Marks an object whose tweens were authored with the editor's tween tools; it does nothing at run time.
class ATweensCreator : public platform::Component {
  public:
    ATweensCreator() = default;
};

}  // namespace hw::core
