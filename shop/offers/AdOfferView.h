#pragma once

#include <cstdint>
#include <string>

#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::shop {

// The HUD ad offer's button: the money a video pays now (with a ticket or a video icon), its rest's
// countdown, or a loading look while neither a video nor a ticket is there.
class AdOfferView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* OfferButton = nullptr;
    platform::RectTransform* ToolTipRoot = nullptr;
    platform::Text* rewardAmountText = nullptr;
    platform::Text* timerText = nullptr;
    platform::Image* iconImage = nullptr;
    platform::GameObject* offerStateObject = nullptr;
    platform::GameObject* cooldownStateObject = nullptr;
    platform::GameObject* loadingStateObject = nullptr;
    platform::GameObject* ticketRvState = nullptr;
    platform::GameObject* videoRvState = nullptr;

    void SetOfferAvailableState(const std::string& reward);
    void SetCooldownState();
    void SetLoadingState();
    void UpdateTimer(const std::string& text);
    void SetRvState(bool areTicketsAvailable);

  private:
    void ShowOnly(platform::GameObject* state);
};

}  // namespace hw::shop
