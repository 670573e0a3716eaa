#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Image;
class Text;
}  // namespace hw::platform

namespace hw::events {

// One reward card of the event reward track: its kind's picture and count, in the template look, the
// current look (the reward this result pays) or the received look (paid, with a check mark).
class GraphRewardView : public platform::Component {
  public:
    // Authored.
    platform::Image* backImage = nullptr;
    platform::Image* rewardTypeImage = nullptr;
    platform::Text* countLabel = nullptr;
    platform::Component* iconReceivedState = nullptr;  // the check mark
    std::string spriteTemplateState = "popups/option";
    platform::Color colorTemplateState = platform::Color::White();
    std::string spriteReceivedState = "popups/option_selected";
    platform::Color spriteColorReceivedState = platform::Color::White();
    platform::Color colorReceivedState{0.85f, 0.95f, 0.85f, 1};
    float alphaReceivedState = 0.5f;
    std::string spriteCurrentState = "popups/button_green";
    platform::Color colorCurrentState = platform::Color::White();

    void Fill(const std::string& sprite, int count);
    void SetTemplateLook();
    void SetCurrentLook();
    void SetReceivedLook();
    bool IsReceived() const { return received_; }

  private:
    bool received_ = false;
};

}  // namespace hw::events
