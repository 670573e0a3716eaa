#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {
class Button;
}

namespace hw::shop {

// What the starter-pack controller drives of the pack's popup.
class IStarterPackOfferPopup {
  public:
    enum class PopupViewState : std::uint8_t { Purchase = 0, Collect = 1, Timer = 2, Complete = 3 };

    virtual ~IStarterPackOfferPopup() = default;
    virtual platform::Button* PurchaseButton() = 0;
    virtual platform::Button* CollectButton() = 0;
    virtual platform::Button* CloseButton() = 0;
    // Once, on the popup's next opening.
    virtual void OnNextOpen(std::function<void()> listener) = 0;
    virtual bool IsOpen() const = 0;
    virtual void HidePopup() = 0;
    virtual void SetViewState(PopupViewState state) = 0;
    // The day countdown, in seconds.
    virtual void UpdateTimer(double secondsLeft) = 0;
    // Where the item views of that day stand, in item order; none for a day the popup has no panel for.
    virtual std::vector<platform::Vector3> GetViewPositionsForDay(std::int32_t dayIndex) const = 0;
    virtual void SetDayPackCollected(std::int32_t index) = 0;
    virtual void SetDayPackActive(std::int32_t index) = 0;
};

}  // namespace hw::shop
