#pragma once

#include <string>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::house {

// The offer of a newly placed piece's other skins: the room with its stage progress and one card per skin.
class UpgradeRoomPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::RectTransform* ViewsRoot = nullptr;
    platform::Button* CloseButton = nullptr;
    platform::Button* ShopButton = nullptr;
    platform::Text* roomNameLabel = nullptr;
    platform::Text* progressLabel = nullptr;
    platform::GameObject* shopRoot = nullptr;

    // The progress reads the word, the unlocked stage and the stages after the first ("Stage 1/3").
    void SetDescription(const std::string& roomName, int stageNumber, int totalStages);
    void ChangeShopRootActivity(bool isActive);

    void Show(bool immediately = false, Callback callback = nullptr) override;
};

}  // namespace hw::house
