#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
}

namespace hw::farm {

// The farm HUD's buttons to the two field expansions.
class MoreFieldsFlowersHudButtonView : public ui::BaseView {
  public:
    platform::Button* button = nullptr;  // authored
};

class MoreFieldsVegetablesHudButtonView : public ui::BaseView {
  public:
    platform::Button* button = nullptr;  // authored
};

}  // namespace hw::farm
