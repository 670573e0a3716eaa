#pragma once

#include "platform/engine/Component.h"

namespace hw::ui {

// The tutorial overlay with its pointing hands. The hands come with the tutorials; until then there is
// nothing to put back.
class TutorialViewController : public platform::Component {
  public:
    // Hides the pointing hands at once and puts them back under the tutorial view.
    void ResetToDefault() {}
};

}  // namespace hw::ui
