#pragma once

#include "platform/engine/Component.h"

namespace hw::ui {

// The game screen's tooltip. Until tooltips are shown there is nothing to hide.
class UIToolTipView : public platform::Component {
  public:
    // Hides the tooltip at once.
    void Reset() {}
};

}  // namespace hw::ui
