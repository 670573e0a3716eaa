#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace hw::ui {

// The strip at the bottom of the game screen that makes room for the advert banner.
class BottomBannerController : public platform::Component {
  public:
    // Scene values.
    platform::RectTransform* bottomRectTransform = nullptr;
    platform::RectTransform* whiteBackgroundRectTransform = nullptr;

    void Show();
    // Also hides the banner, without making that sticky.
    void Hide();

  private:
    float shownHeight_ = 310;
    float uiElementsHeight_ = 150;
    float hiddenHeight_ = 135;
};

}  // namespace hw::ui
