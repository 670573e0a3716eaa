#pragma once

#include "life/interaction/IPetTaps.h"

namespace hw::game {

// The house taps' way to the pets: a tap whose hit object belongs to a pet is the pet's. Published while
// the house scene lives.
class HousePetTaps final : public life::IPetTaps {
  public:
    HousePetTaps();
    ~HousePetTaps() override;
    HousePetTaps(const HousePetTaps&) = delete;
    HousePetTaps& operator=(const HousePetTaps&) = delete;

    bool TryHandlePetClick(platform::GameObject& hitObject) override;
};

}  // namespace hw::game
