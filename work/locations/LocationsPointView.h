#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class GameObject;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::work {

class LocationsPointInfoView;

// A numbered point of the locations track: passed for a house the player has reached, marked as the
// current one for the house the player is in.
class LocationsPointView : public platform::Component {
  public:
    // Authored.
    platform::Text* scoreLabel = nullptr;
    platform::Image* pointImage = nullptr;
    std::string spriteUnlockedState;
    platform::Color colorUnlockedState = platform::Color::White();
    std::string spriteCurrentState;
    platform::Color colorCurrentState = platform::Color::White();
    platform::GameObject* effectCurrentState = nullptr;

    LocationsPointInfoView* InfoView() const { return infoView_; }

    // Shows the number and keeps the point's card.
    void Initialize(int locationIndex, LocationsPointInfoView* infoView);
    void SetCollected();
    void SetCurrent();

  private:
    void ShowState(const std::string& sprite, platform::Color color, bool current);

    LocationsPointInfoView* infoView_ = nullptr;
};

}  // namespace hw::work
