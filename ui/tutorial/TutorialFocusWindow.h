#pragma once

#include "platform/engine/Component.h"

namespace hw::ui {

// The tutorial's focus overlay over one target. Until the tutorials exist it never shows.
class TutorialFocusWindow : public platform::Component {
  public:
    // Removes the overlay's click listeners and hides it.
    void Disable() {}
};

}  // namespace hw::ui
