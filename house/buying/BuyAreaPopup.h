#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::house {

// The purchase popup of a room stage: the room name, the stage, the price, a buy button and a close button.
// Buying is refused while the balance is below the price.
class BuyAreaPopup : public ui::BasePopup {
  public:
    // Authored; may be empty.
    platform::Button* buyButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Text* roomNameLabel = nullptr;
    platform::Text* stageLabel = nullptr;
    platform::Text* costLabel = nullptr;
    // Authored: the sentence a room name (not a goal's name) is shown in, its argument {0}; without it
    // the name stands alone.
    std::optional<platform::LocalizedString> buySentence;

    void Initialize(std::string roomName, bool isGoal, int upgradeIndex, int maxUpgradeIndex,
                    std::int32_t cost, platform::Vector3 followPoint);

    platform::EngineEvent<>& OnBuy() { return onBuy_; }
    platform::EngineEvent<>& OnHideClick() { return onHideClick_; }

    // Hides the content and calls back, leaving the popup open.
    void HideWithoutClosePopup(Callback callback);

    std::int32_t Cost() const { return cost_; }
    bool IsGoal() const { return isGoal_; }
    platform::Vector3 FollowPoint() const { return followPoint_; }

    // What a tap on the buttons does.
    void ClickBuy();
    void ClickClose();

  protected:
    void Awake() override;

  private:
    void SetContentActive(bool active);

    platform::EngineEvent<> onBuy_;
    platform::EngineEvent<> onHideClick_;
    std::int32_t cost_ = 0;
    bool isGoal_ = false;
    platform::Vector3 followPoint_{};
};

}  // namespace hw::house
