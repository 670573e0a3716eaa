#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class TimerFormatter;
}
namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// One order on the board: its first crop, the barn's progress against the need, the reward and a ready
// look.
class OrderSlotView : public platform::Component {
  public:
    // Authored.
    platform::Image* ItemIcon = nullptr;
    platform::Text* ProgressText = nullptr;
    platform::Text* TitleText = nullptr;
    platform::Button* Button = nullptr;
    platform::Text* rewardAmountText = nullptr;
    platform::Image* rewardIcon = nullptr;
    platform::GameObject* IncompleteStateContainer = nullptr;
    platform::GameObject* CompletedStateContainer = nullptr;
    platform::GameObject* CheckmarkIcon = nullptr;
    platform::Image* HeaderBackground = nullptr;  // may be missing
    platform::Color UnreadyHeaderColor{1, 1, 1, 1};
    platform::Color ReadyHeaderColor{0, 1, 0, 1};
    platform::RectTransform* TutorialMask = nullptr;
    platform::RectTransform* TutorialTooltipAnchor = nullptr;

    virtual void SetTitle(const std::string& title);
    virtual void SetCompleted(bool isCompleted);
    void UpdateVisuals(bool isReady);
    virtual void SetRewardAmount(std::int32_t amount);
    void SetIcon(const std::string& sprite);
};

// A special order: locked until a rewarded video unlocks the special orders on offer.
class SpecialOrderSlotView : public OrderSlotView {
  public:
    // Authored.
    platform::Button* UnlockButton = nullptr;
    platform::GameObject* LockedStateContainer = nullptr;
    platform::GameObject* UnlockedStateContainer = nullptr;
    platform::LocalizedString SpecialOfferLocalizedString;  // "{0}": the crop's name

    void SetTitle(const std::string& title) override;
    void SetUnlocked(bool isUnlocked);
};

// Popup 807: the orders on offer and the Send button, or the pools' cooldown.
class FarmOrdersPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* CloseButton = nullptr;
    platform::Button* SendButton = nullptr;
    platform::GameObject* ActiveSendButtonVisual = nullptr;
    platform::GameObject* InactiveSendButtonVisual = nullptr;
    platform::RectTransform* StandardOrdersContainer = nullptr;
    platform::GameObject* OrdersListState = nullptr;
    platform::GameObject* CooldownState = nullptr;
    platform::Text* CooldownText = nullptr;
    const core::TimerFormatter* TimerFormatter = nullptr;  // may be missing
    platform::RectTransform* TutorialMask = nullptr;
    platform::RectTransform* TutorialSendTooltip = nullptr;
    // The slot pools, made with the popup, in the container's order.
    std::vector<OrderSlotView*> standardSlots;
    std::vector<SpecialOrderSlotView*> specialSlots;
};

}  // namespace hw::farm
