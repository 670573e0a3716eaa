#pragma once

#include <functional>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::ui {
class UIClickDetector;
}

namespace hw::house {

// The furniture screen over the house: the room buttons, then a room's piece buttons, then the skin panel
// of a piece. Holds the nodes and the inactivity clock; the controllers decide what is shown.
class BuyFurniturePopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* CloseButton = nullptr;
    platform::Button* BackButton = nullptr;
    // A tap on the background: back, on the room and piece levels; off on the room list, so taps reach
    // the house and the camera there.
    ui::UIClickDetector* BackClickDetector = nullptr;
    platform::RectTransform* SelectRoomsViewRoot = nullptr;
    platform::GameObject* RoomNameRoot = nullptr;
    platform::Text* RoomNameLabel = nullptr;
    // The skin panel: one row of cards per model of the chosen piece.
    platform::GameObject* CustomizationPopup = nullptr;
    platform::RectTransform* customizationSetupsRoot = nullptr;
    platform::GameObject* unlockNewHousesRoot = nullptr;

    // After `seconds` of real time without a finger going down, `onInactive` runs once.
    void StartInactivityTimer(float seconds, std::function<void()> onInactive);
    void StopInactivityTimer() { onInactive_ = nullptr; }

  protected:
    void Update() override;

  private:
    std::function<void()> onInactive_;
    float duration_ = 0;
    float elapsed_ = 0;
};

}  // namespace hw::house
