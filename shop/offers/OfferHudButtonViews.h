#pragma once

#include "shop/offers/IHudOfferButton.h"
#include "ui/views/BaseView.h"

namespace hw::core {
class IOfferColumnEntry;
}
namespace hw::ui {
class NotificationCounter;
}

namespace hw::shop {

// A HUD button of one offer in the HUD's offer column; each offer has its own view type, which the
// game screen tells apart.
class OfferHudButtonView : public ui::BaseView, public IHudOfferButton {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    ui::NotificationCounter* Notification = nullptr;  // may be absent
    core::IOfferColumnEntry* columnEntry = nullptr;   // may be absent

    platform::Button* HudButton() const override { return Button; }
};

class AdBlockHudButtonView final : public OfferHudButtonView {};
class HotOfferHudButtonView final : public OfferHudButtonView {};
class RentX2HudButtonView final : public OfferHudButtonView {};
class JobOfferHudButtonView final : public OfferHudButtonView {};
// Shown for a limited window after it first starts.
class RetroPackButtonView final : public OfferHudButtonView {};

}  // namespace hw::shop
