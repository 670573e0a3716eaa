#pragma once

#include <cstdint>
#include <functional>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::shop {

// Offers a few units of hard currency for a rewarded video when a price is just out of reach.
class NotEnoughHardCurrencyPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Text* amountLabel = nullptr;
    platform::Button* watchButton = nullptr;
    platform::Button* closeButton = nullptr;

    // Shows "+{amount}"; the video button closes the popup and runs `watch`.
    void Initialize(std::int32_t amount, std::function<void()> watch);

  protected:
    void Awake() override;

  private:
    std::function<void()> watch_;
};

}  // namespace hw::shop
