#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/LocalizedString.h"
#include "ui/views/BaseView.h"
#include "work/rent/RentSettings.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
}

namespace hw::work {

// The HUD of a rent visit: the house's name, its income per hour, how far the period has come, collect
// (only when the house is full) with its waiting twin, the way back and the furniture button.
class RentHouseView : public ui::BaseView {
  public:
    // Authored.
    platform::Text* houseNameLabel = nullptr;
    platform::Text* incomeLabel = nullptr;
    platform::Text* incomeFullLabel = nullptr;
    platform::Slider* progressSlider = nullptr;
    platform::Image* progressSliderFill = nullptr;
    std::string progressSliderNormalFill;
    std::string progressSliderFullFill;
    platform::Text* progressLabel = nullptr;
    platform::Text* collectLabel = nullptr;
    ui::NotificationCounter* buyFurnitureNotificationCounter = nullptr;
    platform::Button* ExitButton = nullptr;
    platform::Button* CollectButton = nullptr;
    platform::Button* TooltipCollectButton = nullptr;
    platform::Button* BuyFurnitureButton = nullptr;
    platform::Transform* TooltipRoot = nullptr;
    platform::Transform* BuyFurnitureFingerPoint = nullptr;
    platform::Transform* BuyFurnitureTooltipPoint = nullptr;
    platform::Transform* ExitFingerPoint = nullptr;
    platform::Transform* ExitTooltipPoint = nullptr;
    // Each takes one number: the house's number, the period's income; incomeFormat the income per hour.
    platform::LocalizedString houseNameLocalized;
    platform::LocalizedString collectButtonLocalized;
    std::string incomeFormat = "{0}";

    void Initialize(const HouseRentSettings& houseRentSettings);
    // currentRentDuration of maxRentDuration seconds of the period have passed.
    void RefreshProgress(int currentRentDuration, int maxRentDuration, bool immediately);
    void RefreshVisualRent(int currentRentDuration, int maxRentDuration);
    // 0 or less hides the furniture badge.
    void SetNotificationStatus(int notificationsCount);

  private:
    HouseRentSettings houseRentSettings_;
};

}  // namespace hw::work
