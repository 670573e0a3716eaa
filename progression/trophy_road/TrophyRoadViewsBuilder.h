#pragma once

#include <functional>

namespace hw::core {
class ICurrencySetupInPopup;
}
namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform
namespace hw::ui {
class GameScreen;
}

namespace hw::progression {

// Puts the holder of the HUD's currency bar on `holder`; the HUD knows the bar.
using AddCurrencyBar = std::function<core::ICurrencySetupInPopup&(platform::RectTransform& holder)>;

// The trophy-road popup's template under `root`: the dimmer, the body with its title, the list with the
// slider beside the points, the info panel, the milestone details and the blocker that holds taps while
// the fill moves; the currency bar comes in above the body, beside the info button.
void BuildTrophyRoadPopup(platform::GameObject& root, const AddCurrencyBar& addCurrencyBar);

// The HUD's trophy-road button on the game screen's right edge.
void BuildTrophyRoadButton(ui::GameScreen& gameScreen);

}  // namespace hw::progression
