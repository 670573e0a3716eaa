#pragma once

#include <vector>

#include "farm/fields/FollowingView.h"

namespace hw::platform {
class Button;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// A crop of an order card: its picture and the barn's stock against the need.
class UIOrderGrowObjectItemView : public platform::Component {
  public:
    // Authored.
    platform::GameObject* backCompleteImage = nullptr;
    platform::Image* iconImage = nullptr;
    platform::Text* countLabel = nullptr;

    void Initialize(const std::string& iconSprite);
    // "{0}/{1}" with the smaller of current and required; the complete look once current reaches it.
    void RefreshCount(std::int32_t currentCount, std::int32_t orderCount);
};

// An order card floating over the farm: its crops and the button that opens the order board.
class UIHudOrderView : public FollowingView<> {
  public:
    // Authored.
    platform::RectTransform* GrowObjectsRoot = nullptr;
    platform::Button* OpenOrdersButton = nullptr;
    platform::RectTransform* tutorialMask = nullptr;
    platform::RectTransform* tooltipAnchor = nullptr;
    std::vector<UIOrderGrowObjectItemView*> items;  // made with the card, shown one a crop

    platform::RectTransform* TutorialMask() const { return tutorialMask; }
    platform::RectTransform* TutorialTooltipAnchor() const { return tooltipAnchor; }
};

// The countdown of the pools' cooldown, floating over the farm while both pools rest.
class OrdersPoolResetTimerView : public FollowingView<> {
  public:
    // Authored.
    platform::Text* timeLabel = nullptr;

    void SetTimeText(const std::string& text);
};

// Shows the card views the farm tutorial points at.
class IHudOrderViewProvider {
  public:
    virtual ~IHudOrderViewProvider() = default;
    virtual std::vector<UIHudOrderView*> GetViews() const = 0;
};

}  // namespace hw::farm
