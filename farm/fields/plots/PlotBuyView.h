#pragma once

#include "farm/fields/FollowingView.h"

namespace hw::platform {
class Button;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// The tag over a locked plot: what opens it (a price, the trophy road, an expansion) and the button that
// opens it.
class PlotBuyView : public FollowingView<> {
  public:
    // Authored.
    platform::Button* button = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* priceLabel = nullptr;
};

}  // namespace hw::farm
