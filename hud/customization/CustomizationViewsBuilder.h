#pragma once

namespace hw::platform {
class RectTransform;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::hud {

class PersonCustomizeButtonView;

// The HUD customise button (with its controller) on the game screen.
PersonCustomizeButtonView& BuildPersonCustomizeButton(platform::RectTransform& screen);
// The customisation popup under the popup manager, one button per clothes group.
void BuildPersonCustomizationPopup(ui::PopupManager& manager);

}  // namespace hw::hud
