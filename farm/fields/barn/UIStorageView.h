#pragma once

#include "farm/fields/FollowingView.h"

namespace hw::platform {
class Button;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::farm {

// The barn's widget over the barn: how full it is, and the button that opens it.
class UIStorageView : public FollowingView<> {
  public:
    // Authored.
    platform::Button* OpenPopupButton = nullptr;
    platform::Text* countLabel = nullptr;
    platform::Transform* tutorialTooltip = nullptr;
};

// The barn's counter in the farm's HUD.
class StorageHudView : public ui::BaseView {
  public:
    // Authored.
    platform::Text* countLabel = nullptr;
};

}  // namespace hw::farm
