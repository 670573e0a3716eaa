#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Image;
class Text;
class GameObject;
}  // namespace hw::platform

namespace hw::house {

// The purchase button standing on the ground of the house: the price in the affordable or unaffordable
// colour and picture; its visual part is hidden while a popup or a scripted event is active. The farm's plot
// purchases use it too.
class BuyAreaGroundButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Color enoughMoneyColor = platform::Color::White();
    platform::Color notEnoughMoneyColor = platform::Color{1, 0, 0, 1};
    std::string enoughMoneySprite;
    std::string notEnoughMoneySprite;
    platform::Image* buyImage = nullptr;
    platform::Text* costLabel = nullptr;
    platform::GameObject* focusAnimationGj = nullptr;

    // Shows the price and follows the balance, popups and events; replaces the subscriptions of the last
    // call.
    void Initialize(std::int32_t cost, bool isFocusActive);
    // Also ends the highlight and the popup and event subscriptions (the balance stays followed).
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    // Highlight for the given seconds, or off.
    void SetupFocus(float duration);
    void DisableFocus();

    std::int32_t Cost() const { return cost_; }

  protected:
    void OnDestroy() override;

  private:
    void ApplyAffordability(std::int32_t balance);
    void ApplyVisibility();

    std::int32_t cost_ = 0;
    bool popupActive_ = false;
    bool graphActive_ = false;
    platform::Disposable moneySubscription_;
    platform::Disposable popupSubscription_;
    platform::Disposable graphSubscription_;
    platform::Disposable focusTimer_;
};

}  // namespace hw::house
