#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace hw::platform {
class Button;
class GameObject;
class Text;
}  // namespace hw::platform

namespace hw::work {

struct HouseRentSettings;

// The card of one house on the locations map: a left house collects its rent and can be visited, the
// current house says the player is here, a later house is locked.
class LocationsPointInfoView : public platform::Component {
  public:
    // Authored.
    platform::GameObject* collectedState = nullptr;
    platform::GameObject* currentState = nullptr;
    platform::GameObject* lockedState = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::Text* timeUntilCollectLabel = nullptr;
    platform::Text* rentalCollectButtonLabel = nullptr;
    platform::GameObject* enabledCollectButtonRoot = nullptr;
    platform::GameObject* disabledCollectButtonRoot = nullptr;
    platform::Button* collectButton = nullptr;
    platform::Button* visitButton = nullptr;

    std::function<void()> OnCollect;
    std::function<void()> OnEnter;

    // The house's name and the money one collect pays, as it is now.
    void Initialize(const HouseRentSettings& rentData);
    // 0: the rent is ready and the collect button takes it; else the time left is shown.
    void UpdateRentalProgress(int secondsLeftUntilCollect);
    void SetCollectedState();
    void SetCurrentState();
    void SetNextState();
    bool IsFulled() const { return isFulled_; }

    void Collect_OnClick();
    void Enter_OnClick();

  private:
    void ShowState(const platform::GameObject* state);

    bool isFulled_ = false;
};

}  // namespace hw::work
