#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "ui/popups/SceneCoveringPopup.h"

namespace hw::platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace hw::platform
namespace hw::ui {
class UILinerGradient;
}

namespace hw::work {

// The map of the game's houses: a track of numbered points from the first house at the bottom up, a card
// beside each point, and a bar filled up to the house the player is in. With double rent it takes its
// premium look. The house behind it is not drawn while it is up.
class LocationsPopup : public ui::SceneCoveringPopup {
  public:
    static constexpr int kHouseCount = 6;

    // Authored.
    platform::Slider* progressSlider = nullptr;  // bottom to top, with its handle
    platform::RectTransform* viewsPointRoot = nullptr;
    platform::RectTransform* viewsPointInfoRoot = nullptr;
    // Holds the taps while the bar moves.
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* scrollRectTransform = nullptr;
    float sliderSpaceSize = 0;  // between two points
    platform::Button* CloseButton = nullptr;

    ui::UILinerGradient* backgroundImage = nullptr;
    platform::Image* headerGradientImage = nullptr;
    platform::Image* bottomGradientImage = nullptr;
    platform::Color commonHeaderColor = platform::Color::White();
    platform::Color commonBottomGradientColor = platform::Color::White();
    platform::GameObject* commonOnlyBottomSection = nullptr;
    std::vector<platform::GameObject*> commonGraphics;
    platform::Color premiumHeaderColor = platform::Color::White();
    platform::Color premiumBottomGradientColor = platform::Color::White();
    std::vector<platform::GameObject*> premiumGraphics;
};

}  // namespace hw::work
