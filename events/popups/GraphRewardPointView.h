#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Image;
class Text;
}  // namespace hw::platform

namespace hw::events {

// The numbered point above a reward card, on the track's progress line.
class GraphRewardPointView : public platform::Component {
  public:
    // Authored.
    platform::Text* numberLabel = nullptr;
    platform::Image* pointImage = nullptr;
    std::string spriteTemplateState = "stats/bar_track";
    std::string spriteReceivedState = "stats/bar_good";
    platform::Color colorReceivedState = platform::Color::White();
    std::string spriteCurrentState = "hud/go_button";
    platform::Color colorCurrentState = platform::Color::White();

    void SetNumber(int number);
    void SetTemplateLook();
    void SetCurrentLook();
    void SetReceivedLook();
};

}  // namespace hw::events
