#pragma once

namespace hw::platform {
class GameObject;
}

namespace hw::house {

class BuyAreaGroundButtonView;
class LockedAreaGroundButtonView;

// What a world tap on a ground view of the purchase flow does. The house's tap routing decides what was
// hit and calls these; the buy button starts the purchase of the current house, the locked view gives
// its own feedback.
class GroundButtonTapHandler final {
  public:
    // The view the hit collider belongs to, or nullptr.
    static BuyAreaGroundButtonView* BuyAreaButtonOf(platform::GameObject& hitObject);
    static LockedAreaGroundButtonView* LockedAreaButtonOf(platform::GameObject& hitObject);

    // The purchase of the stage the current house offers; false without a house to buy in.
    static bool ClickBuyArea();
    // Clicks the locked view the collider belongs to; false when it belongs to none.
    static bool TryClickLockedArea(platform::GameObject& hitObject);
};

}  // namespace hw::house
