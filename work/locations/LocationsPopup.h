#pragma once

#include <array>

#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::work {

class LocationsPointInfoView;

// The map of the game's houses: one card per house, from the first up.
class LocationsPopup : public ui::BasePopup {
  public:
    static constexpr int kHouseCount = 6;

    // Authored.
    platform::Button* CloseButton = nullptr;
    std::array<LocationsPointInfoView*, kHouseCount> pointInfoViews{};
};

}  // namespace hw::work
