#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::house {

struct FurnitureSkinData;

// The look of one skin card: picture, lock, selected frame, equipped marks and the one control that
// applies (equip, or buy by the skin's kind). Display only: the card's controller decides.
class FurniturePreviewView : public platform::Component {
  public:
    // Authored.
    platform::Image* backgroundImage = nullptr;
    platform::Image* previewImage = nullptr;
    // The skin's name over its picture.
    platform::Text* nameLabel = nullptr;
    platform::GameObject* selectedView = nullptr;
    platform::GameObject* equipImage = nullptr;
    platform::GameObject* LockedObject = nullptr;
    platform::Button* SelectButton = nullptr;
    platform::Button* EquipButton = nullptr;
    platform::Text* EquipLabelInButton = nullptr;
    platform::Button* BuyMoneyButton = nullptr;
    platform::Text* costLabel = nullptr;
    platform::Button* BuyRewardVideoButton = nullptr;
    platform::Text* videoRewardText = nullptr;
    platform::GameObject* oneVideoRewardText = nullptr;
    platform::Image* rvImage = nullptr;
    platform::GameObject* NoRvButton = nullptr;
    platform::Button* BuyHardCurrencyButton = nullptr;
    platform::Text* hcCostLabel = nullptr;
    platform::Text* tooltipLabel = nullptr;
    std::string normalSprite, lockedSprite, rvStateSprite;
    std::string rvSprite, adsSkipTicketSprite;
    std::string enoughMoneyButtonSprite, notEnoughMoneyButtonSprite;

    void Init(std::shared_ptr<const FurnitureSkinData> skin, bool isBought, bool isEquipped);
    void SetBought(bool isBought, bool canAfford);
    void SetLockedState(bool isLocked);
    void Select(bool isSelected);
    void Equip(bool isEquipped);
    void SetRvProgress(int current, int total);
    void SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable);
    void SetAffordability(bool canAfford);
    // The short note over the card: locked by the base skin, by a later house, or no video.
    void ShowTooltip(std::string text);

  private:
    void UpdateVisualState();

    std::shared_ptr<const FurnitureSkinData> skin_;
    bool isBought_ = false;
    bool isEquipped_ = false;
    bool isLocked_ = false;
};

}  // namespace hw::house
