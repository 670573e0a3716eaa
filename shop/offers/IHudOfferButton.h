#pragma once

namespace hw::platform {
class Button;
}

namespace hw::shop {

// The clickable part of a HUD offer button's view.
class IHudOfferButton {
  public:
    virtual ~IHudOfferButton() = default;
    virtual platform::Button* HudButton() const = 0;
};

}  // namespace hw::shop
